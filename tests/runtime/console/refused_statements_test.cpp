// Arguments at and beyond their limits: every refusal raises its error and leaves the whole
// console (cells, records, palettes, page table, selections, settings) byte for byte as it was.
#include <climits>
#include <functional>
#include <string>

#include "console_fixture.h"

namespace console_test {
namespace {

// The int32_t extremes used as arguments below; INT32_MIN also serves as the most negative image
// handle tried.
constexpr int32_t big = INT32_MAX;
constexpr int32_t most_negative = INT32_MIN;

// One refused statement: its BASIC text used as the failure label, a call that runs it through the
// rt entry point, and the error number take_error must report afterwards. In the message table
// checked elsewhere, 5 is Illegal function call, 73 Feature unavailable and 258 Invalid handle.
struct Refusal {
    std::string statement;
    std::function<void()> run;
    uint32_t error;
};

// Handles that name no image: slot 1 (reserved), unused slots of the table, far beyond it, the most
// negative. (Slot 2 and the next ones hold the screen pages.)
const int32_t never_made_handles[] = {-1, -4095, -100000, most_negative};

// Builds a fresh list on each call. In every call the last argument is a mask of the arguments
// present: bit 1 marks the first, 2 the second, and so on. COLOR 32, 1, 1 passes 7, and LOCATE 26,
// , 2 passes 1 | 4 = 5, so each case tests one present argument or combination against its limit.
// Positive page numbers out of range, as in _WIDTH(256), give 5.
std::vector<Refusal> refusals() {
    std::vector<Refusal> list = {
        {"CLS -1", [] { rt::cls(-1, 0, 1); }, 5},
        {"CLS 3", [] { rt::cls(3, 0, 1); }, 5},
        {"CLS big", [] { rt::cls(big, 0, 1); }, 5},
        {"CLS , -1", [] { rt::cls(0, -1, 2); }, 5},
        {"CLS , 65536", [] { rt::cls(0, 65536, 2); }, 5},
        {"CLS , big", [] { rt::cls(0, big, 2); }, 5},
        {"COLOR 32", [] { rt::color(32, 0, 0, 1); }, 5},
        {"COLOR -1", [] { rt::color(-1, 0, 0, 1); }, 5},
        {"COLOR big", [] { rt::color(big, 0, 0, 1); }, 5},
        {"COLOR , 16", [] { rt::color(0, 16, 0, 2); }, 5},
        {"COLOR , -1", [] { rt::color(0, -1, 0, 2); }, 5},
        {"COLOR 1, 16", [] { rt::color(1, 16, 0, 3); }, 5},
        {"COLOR 32, 1, 1", [] { rt::color(32, 1, 1, 7); }, 5},
        {"LOCATE 0", [] { rt::locate(0, 1, 0, 0, 0, 1); }, 5},
        {"LOCATE -1", [] { rt::locate(-1, 1, 0, 0, 0, 1); }, 5},
        {"LOCATE most negative", [] { rt::locate(most_negative, 1, 0, 0, 0, 1); }, 5},
        {"LOCATE 51", [] { rt::locate(51, 1, 0, 0, 0, 1); }, 5},
        {"LOCATE big", [] { rt::locate(big, 1, 0, 0, 0, 1); }, 5},
        {"LOCATE 26, 81", [] { rt::locate(26, 81, 0, 0, 0, 3); }, 5},
        {"LOCATE 26, 0", [] { rt::locate(26, 0, 0, 0, 0, 3); }, 5},
        {"LOCATE 26, , 2", [] { rt::locate(26, 1, 2, 0, 0, 5); }, 5},
        {"LOCATE 26, , , 32", [] { rt::locate(26, 1, 0, 32, 0, 9); }, 5},
        {"LOCATE , 0", [] { rt::locate(1, 0, 0, 0, 0, 2); }, 5},
        {"LOCATE , 81", [] { rt::locate(1, 81, 0, 0, 0, 2); }, 5},
        {"LOCATE , big", [] { rt::locate(1, big, 0, 0, 0, 2); }, 5},
        {"LOCATE 1, -1", [] { rt::locate(1, -1, 0, 0, 0, 3); }, 5},
        {"LOCATE , , 2", [] { rt::locate(0, 0, 2, 0, 0, 4); }, 5},
        {"LOCATE , , -1", [] { rt::locate(0, 0, -1, 0, 0, 4); }, 5},
        {"LOCATE , , big", [] { rt::locate(0, 0, big, 0, 0, 4); }, 5},
        {"LOCATE , , , 32", [] { rt::locate(0, 0, 0, 32, 0, 8); }, 5},
        {"LOCATE , , , -1", [] { rt::locate(0, 0, 0, -1, 0, 8); }, 5},
        {"LOCATE , , , , 32", [] { rt::locate(0, 0, 0, 0, 32, 16); }, 5},
        {"LOCATE , , , , big", [] { rt::locate(0, 0, 0, 0, big, 16); }, 5},
        {"LOCATE 1, 1, 1, 0, 99", [] { rt::locate(1, 1, 1, 0, 99, 31); }, 5},
        {"VIEW PRINT 0 TO 10", [] { rt::view_print(0, 10, 1); }, 5},
        {"VIEW PRINT -1 TO 10", [] { rt::view_print(-1, 10, 1); }, 5},
        {"VIEW PRINT 26 TO 26", [] { rt::view_print(26, 26, 1); }, 5},
        {"VIEW PRINT 10 TO 9", [] { rt::view_print(10, 9, 1); }, 5},
        {"VIEW PRINT 1 TO 26", [] { rt::view_print(1, 26, 1); }, 5},
        {"VIEW PRINT big TO big", [] { rt::view_print(big, big, 1); }, 5},
        {"VIEW PRINT 1 TO most negative", [] { rt::view_print(1, most_negative, 1); }, 5},
        {"WIDTH with neither", [] { rt::width(0, 40, 50, 0); }, 5},
        {"WIDTH 0", [] { rt::width(0, 0, 0, 1); }, 5},
        {"WIDTH -1", [] { rt::width(0, -1, 0, 1); }, 5},
        {"WIDTH , 0", [] { rt::width(0, 0, 0, 2); }, 5},
        {"WIDTH 80, -25", [] { rt::width(0, 80, -25, 3); }, 5},
        {"WIDTH 256", [] { rt::width(0, 256, 0, 1); }, 5},
        {"WIDTH , 256", [] { rt::width(0, 0, 256, 2); }, 5},
        {"WIDTH 65536, 65536", [] { rt::width(0, 65536, 65536, 3); }, 5},
        {"WIDTH big, big", [] { rt::width(0, big, big, 3); }, 5},
        {"WIDTH on device 1", [] { rt::width(1, 80, 0, 1); }, 5},
        {"WIDTH on device -1", [] { rt::width(-1, 80, 0, 1); }, 5},
        {"WIDTH on device big", [] { rt::width(big, 80, 0, 1); }, 5},
        {"WIDTH LPRINT 0", [] { rt::width(2, 0, 0, 1); }, 5},
        {"WIDTH LPRINT 256", [] { rt::width(2, 256, 0, 1); }, 5},
        {"WIDTH LPRINT big", [] { rt::width(2, big, 0, 1); }, 5},
        {"WIDTH LPRINT without columns", [] { rt::width(2, 80, 0, 0); }, 5},
        {"WIDTH LPRINT 80, 25", [] { rt::width(2, 80, 25, 3); }, 5},
        {"SCREEN 3", [] { rt::screen(3, 0, 0, 0, 1); }, 5},
        {"SCREEN 6", [] { rt::screen(6, 0, 0, 0, 1); }, 5},
        {"SCREEN 14", [] { rt::screen(14, 0, 0, 0, 1); }, 5},
        {"SCREEN big", [] { rt::screen(big, 0, 0, 0, 1); }, 5},
        {"SCREEN 1", [] { rt::screen(1, 0, 0, 0, 1); }, 73},
        {"SCREEN 2", [] { rt::screen(2, 0, 0, 0, 1); }, 73},
        {"SCREEN 7", [] { rt::screen(7, 0, 0, 0, 1); }, 73},
        {"SCREEN 12", [] { rt::screen(12, 0, 0, 0, 1); }, 73},
        {"SCREEN 13", [] { rt::screen(13, 0, 0, 0, 1); }, 73},
        {"SCREEN 13, , 1", [] { rt::screen(13, 0, 1, 0, 5); }, 73},
        {"SCREEN 0, , -1", [] { rt::screen(0, 0, -1, 0, 5); }, 5},
        {"SCREEN 0, , 0, -1", [] { rt::screen(0, 0, 0, -1, 13); }, 5},
        {"SCREEN , , 256", [] { rt::screen(0, 0, 256, 0, 4); }, 5},
        {"SCREEN , , , big", [] { rt::screen(0, 0, 0, big, 8); }, 5},
        {"SCREEN , , most negative", [] { rt::screen(0, 0, most_negative, 0, 4); }, 5},
        {"PCOPY -1, 0", [] { rt::pcopy(-1, 0); }, 5},
        {"PCOPY 0, 256", [] { rt::pcopy(0, 256); }, 5},
        {"PCOPY big, 0", [] { rt::pcopy(big, 0); }, 5},
        {"PCOPY 9, most negative", [] { rt::pcopy(9, most_negative); }, 5},
        {"PCOPY most negative, 9", [] { rt::pcopy(most_negative, 9); }, 5},
        {"_WIDTH(256)", [] { EXPECT_EQ(rt::image_width(256, 1), 0); }, 5},
        {"_HEIGHT(big)", [] { EXPECT_EQ(rt::image_height(big, 1), 0); }, 5},
    };
    // Each handle that names no image yields five cases. SCREEN, _WIDTH and _HEIGHT report 258,
    // while PCOPY reports 5 whether the handle is its source or its destination.
    for (int32_t handle : never_made_handles) {
        list.push_back({"SCREEN " + std::to_string(handle), [handle] { rt::screen(handle, 0, 0, 0, 1); }, 258});
        list.push_back({"PCOPY 0, " + std::to_string(handle), [handle] { rt::pcopy(0, handle); }, 5});
        list.push_back({"PCOPY " + std::to_string(handle) + ", 12", [handle] { rt::pcopy(handle, 12); }, 5});
        // A refused _WIDTH or _HEIGHT must still return 0. The EXPECT inside the lambda checks
        // that, while the test loop checks the error and the state.
        list.push_back({"_WIDTH(" + std::to_string(handle) + ")", [handle] { EXPECT_EQ(rt::image_width(handle, 1), 0); }, 258});
        list.push_back({"_HEIGHT(" + std::to_string(handle) + ")", [handle] { EXPECT_EQ(rt::image_height(handle, 1), 0); }, 258});
    }
    return list;
}

// The states the refusals are tried in.
struct Setting {
    // Label printed with a failing case, and the function that brings the restarted console into
    // this state.
    const char* name;
    void (*prepare)();
};

// Each setting moves the console away from its start-up values. A refusal that reset a colour, the
// region, the cursor, a page selection or the width would then show up in the snapshot.
const Setting settings[] = {
    {"fresh screen", [] {}},
    {"text, colours, a region and a deferred break",
     [] {
         rt::color(30, 3, 0, 3);
         rt::view_print(3, 22, 1);
         // An 80-character string fills a whole row of the 80-column screen, which is what leaves
         // the break deferred.
         Text line(std::string(80, '#'));
         rt::print_string(line.s, 0);
         // Only the third, fourth and fifth arguments are present (4 | 8 | 16), so the cursor
         // position is not set by this call.
         rt::locate(0, 0, 1, 2, 9, 4 | 8 | 16);
     }},
    {"page 1 active and shown, page 9 made",
     [] {
         // Mask 4 | 8 presents the third and fourth arguments, making page 1 both active and
         // shown.
         rt::screen(0, 0, 1, 1, 4 | 8);
         // Copying into page 9 makes that page exist, so the page table is longer than at
         // start-up.
         rt::pcopy(0, 9);
     }},
    {"40 x 25 with the key bar", [] {
         // Only the column count is present (mask 1). 40 columns plus the key bar give a geometry
         // and a setting that differ from start-up.
         rt::width(0, 40, 0, 1);
         rt::key_on();
     }},
};

// Every refusal is tried in every setting. restart_console before each case means no case sees
// what an earlier one did. The ASSERT after prepare ensures that the error read after the refusal
// comes from the refusal alone. An empty difference string means the snapshot after the refusal
// equals the one before it.
TEST(RefusedStatements, LeaveEverythingAsItWas) {
    for (const Setting& setting : settings) {
        for (const Refusal& refusal : refusals()) {
            restart_console();
            setting.prepare();
            ASSERT_EQ(take_error(), 0u) << setting.name;
            const ConsoleSnapshot before = ConsoleSnapshot::take();
            refusal.run();
            EXPECT_EQ(take_error(), refusal.error) << refusal.statement << " on " << setting.name;
            EXPECT_EQ(ConsoleSnapshot::take().difference(before), "") << refusal.statement << " on " << setting.name;
        }
    }
    // This is a plain TEST without the ConsoleTest fixture, so the core state it changed is reset
    // here before other tests run.
    test_support::reset_core_state();
}

class ImageHandles : public ConsoleTest {};

// A handle whose slot was freed must give the same errors as one never made: 5 from PCOPY in
// either position, and 258 from _WIDTH and SCREEN. Nothing in the console may change.
TEST_F(ImageHandles, FreedHandlesAreRefusedLikeNeverMadeOnes) {
    const uint32_t slot = rt::image_new_text(80, 25, 16);
    // Image handles are negated slot numbers, so slot 5 is handle -5.
    const int32_t handle = -static_cast<int32_t>(slot);
    rt::image_free(slot);
    const ConsoleSnapshot before = ConsoleSnapshot::take();
    rt::pcopy(handle, 0);
    EXPECT_EQ(take_error(), 5u);
    rt::pcopy(0, handle);
    EXPECT_EQ(take_error(), 5u);
    EXPECT_EQ(rt::image_width(handle, 1), 0);
    EXPECT_EQ(take_error(), 258u);
    rt::screen(handle, 0, 0, 0, 1);
    EXPECT_EQ(take_error(), 258u);
    EXPECT_EQ(ConsoleSnapshot::take().difference(before), "");
}

// Each image differs from the 80 x 25 page 0 in columns, rows or both, so a copy in either
// direction must fail with 5. The empty snapshot difference also shows that the refused copies did
// not create pages 11 or 12.
TEST_F(ImageHandles, PcopyBetweenImagesOfDifferentSizesIsRefusedBeforeAPageIsMade) {
    for (auto [columns, rows] : {std::pair{40, 25}, {80, 24}, {81, 25}, {1, 1}}) {
        const int32_t handle = -static_cast<int32_t>(rt::image_new_text(columns, rows, 16));
        const ConsoleSnapshot before = ConsoleSnapshot::take();
        rt::pcopy(handle, 0);
        EXPECT_EQ(take_error(), 5u) << columns << "x" << rows;
        rt::pcopy(11, handle);  // page 11 does not exist yet and must not be made
        EXPECT_EQ(take_error(), 5u);
        rt::pcopy(handle, 12);  // nor page 12 as the destination
        EXPECT_EQ(take_error(), 5u);
        EXPECT_EQ(ConsoleSnapshot::take().difference(before), "") << columns << "x" << rows;
    }
}

// A handle of an existing image gives 73, not the 258 returned for a handle that names no image.
TEST_F(ImageHandles, ScreenWithAValidImageHandleIsUnavailable) {
    const int32_t handle = -static_cast<int32_t>(rt::image_new_text(80, 25, 16));
    const ConsoleSnapshot before = ConsoleSnapshot::take();
    rt::screen(handle, 0, 0, 0, 1);
    EXPECT_EQ(take_error(), 73u);
    EXPECT_EQ(ConsoleSnapshot::take().difference(before), "");
}

// A mask of 0 marks every argument absent, so even values far outside every range raise no error.
TEST_F(ImageHandles, AbsentArgumentsAreIgnoredWhateverTheirValues) {
    const ConsoleSnapshot before = ConsoleSnapshot::take();
    rt::color(big, most_negative, big, 0);
    // Copying page 0 onto itself leaves its cells unchanged, so the snapshot comparison below
    // still holds.
    rt::pcopy(0, 0);
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(ConsoleSnapshot::take().difference(before), "");
    // From here on only the error is checked, not the snapshot.
    rt::locate(most_negative, big, big, big, big, 0);
    EXPECT_EQ(take_error(), 0u);
    rt::cls(big, most_negative, 0);
    EXPECT_EQ(take_error(), 0u);
    rt::view_print(most_negative, big, 0);
    EXPECT_EQ(take_error(), 0u);
    // With its handle absent, _WIDTH ignores the INT32_MIN passed and returns 80, the width of the
    // start-up screen.
    EXPECT_EQ(rt::image_width(most_negative, 0), 80);
    EXPECT_EQ(take_error(), 0u);
}

}  // namespace
}  // namespace console_test
