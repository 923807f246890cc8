/*
 * Tests start-up of the process environment. join_command_line and executable_folder are pure
 * string helpers checked against tables. runtime_init is then run for real on a virtual clock. The
 * fixture's TearDown restores the working directory, because runtime_init moves the process into
 * its executable's folder. Start-up records the folder it began in, builds the command line and
 * fixes the start instant. It also fills emulated memory, the device list, the key and timer traps
 * and the handle lists.
 */
#include "runtime/core/process_environment.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "runtime/console/image_table.h"
#include "runtime/core/emulated_memory.h"
#include "runtime/core/event_traps.h"
#include "runtime/core/time_source.h"
#include "runtime/program/startup.h"
#include "support/runtime_reset.h"

namespace {

TEST(CommandLine, ArgumentsAreJoinedBySingleSpacesWithoutQuotes) {
    const struct {
        std::vector<const char*> argv;
        const char* expected;
    } cases[] = {
        {{"game"}, ""},
        {{"game", "a"}, "a"},
        {{"game", "a", "b c"}, "a b c"},
        {{"game", "", "x"}, " x"},
        {{"game", "\"q\"", "  two  "}, "\"q\"   two  "},
    };
    for (const auto& c : cases) {
        // Only argv[1] onward are joined, each kept verbatim with one space between, so an empty
        // argument still leaves its separator: {"game", "", "x"} gives " x".
        EXPECT_EQ(rt::join_command_line(static_cast<int>(c.argv.size()), c.argv.data()), c.expected);
    }
    // A zero count with a null argv is accepted and gives the empty string.
    EXPECT_EQ(rt::join_command_line(0, nullptr), "");
}

TEST(ExecutableFolder, CutsAtTheLastSeparatorOrJustAfterAColon) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/opt/marrowgate/bin/marrowgate", "/opt/marrowgate/bin"},
        {"C:\\games\\marrowgate.exe", "C:\\games"},
        {"C:marrowgate.exe", "C:"},
        {"D:\\dir/sub\\game", "D:\\dir/sub"},
        {"marrowgate", ""},
        {"/marrowgate", ""},
        {"", ""},
    };
    // The cut is at the later of the last slash or backslash. With neither, a drive letter keeps
    // its colon, so C:name gives C:. A lone leading slash gives an empty folder, not the root.
    for (const auto& c : cases) EXPECT_EQ(rt::executable_folder(c.path), c.folder) << c.path;
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        // Saved before any test changes directory, since runtime_init leaves the process in the
        // executable's folder and TearDown must return to this one.
        saved_directory_ = rt::current_directory();
        rt::set_time_source(&clock_);
    }
    void TearDown() override {
        rt::set_time_source(nullptr);
        EXPECT_EQ(chdir(saved_directory_.c_str()), 0);
    }
    // Day second 43,199 is 11:59:59, so the start instant falls on noon exactly.
    rt::VirtualTime clock_{5'000, 1'700'000'000, 43'199};
    std::string saved_directory_;
};

TEST_F(StartUp, FromAnotherFolderTheProgramRunsInItsOwnAndRemembersWhereItStarted) {
    ASSERT_EQ(chdir("/tmp"), 0);
    char name[] = "marrowgate";
    char first[] = "a";
    char second[] = "b c";
    char* argv[] = {name, first, second, nullptr};
    // The working directory, /tmp here, is read before start-up moves into the executable's
    // folder, and argv[1] onward become "a b c".
    rt::runtime_init(3, argv);

    EXPECT_EQ(rt::process.start_directory, "/tmp");
    const std::string executable_folder = rt::executable_folder(rt::module_file_name());
    EXPECT_EQ(rt::current_directory(), executable_folder);
    EXPECT_EQ(rt::process.current_directory, executable_folder);
    EXPECT_EQ(rt::process.command_line, "a b c");
}

TEST_F(StartUp, FromAFolderDeletedBeforeTheStartTheStartFolderIsEmptyAndNoErrorIsRaised) {
    char folder[] = "/tmp/marrowgate-deleted-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    // The folder is removed while it is still the working directory, so start-up cannot name where
    // it began. It must leave start_directory empty and carry on.
    ASSERT_EQ(rmdir(folder), 0);
    char name[] = "marrowgate";
    char* argv[] = {name, nullptr};
    rt::runtime_init(1, argv);

    EXPECT_EQ(rt::errors.new_error, 0u);
    EXPECT_EQ(rt::process.start_directory, "");
    // The rest of start-up went on: the process is in its own folder and the screen exists.
    const std::string executable_folder = rt::executable_folder(rt::module_file_name());
    EXPECT_EQ(rt::process.current_directory, executable_folder);
    // Falls back to 0 when the page table is empty, so the check reports the failure instead of
    // indexing an empty table.
    const rt::ScreenImage* screen = rt::image_at(rt::page_table.empty() ? 0 : rt::page_table[0]);
    ASSERT_NE(screen, nullptr) << "no text screen was made";
    EXPECT_EQ(screen->width, 80);
    EXPECT_EQ(screen->height, 25);
}

TEST_F(StartUp, TablesMemoryAndTheStartInstant) {
    char name[] = "marrowgate";
    char* argv[] = {name, nullptr};
    *rt::emulated_memory.at(0x46C) = 0x55;
    rt::runtime_init(1, argv);

    // The start instant waits for the next wall-clock second: one virtual second later, at noon.
    EXPECT_EQ(rt::process.start_clock_ms, 6'000u);
    // 43,200,000 ms is 12 × 3,600,000: the start instant lands at noon, 1,000 ms after the clock's
    // 5,000.
    EXPECT_EQ(rt::process.start_day_ms, 43'200'000u);
    EXPECT_EQ(rt::process.command_line, "");

    EXPECT_EQ(rt::emulated_memory.word(0x41A), 0x001E);
    EXPECT_EQ(rt::emulated_memory.word(0x41C), 0x001E);
    EXPECT_EQ(rt::emulated_memory.byte(0x46C), 0);

    ASSERT_EQ(rt::process.devices.size(), 2u);
    EXPECT_EQ(rt::process.devices[0].kind, 2);
    EXPECT_EQ(rt::process.devices[0].description, "[KEYBOARD][BUTTON]");
    EXPECT_EQ(rt::process.devices[0].name, "Keyboard");
    EXPECT_EQ(rt::process.devices[0].buttons, 512);
    EXPECT_EQ(rt::process.devices[1].kind, 3);
    EXPECT_EQ(rt::process.devices[1].description, "[MOUSE][BUTTON][AXIS][WHEEL]");
    EXPECT_EQ(rt::process.devices[1].name, "Mouse");
    EXPECT_EQ(rt::process.devices[1].buttons, 3);
    EXPECT_EQ(rt::process.devices[1].axes, 2);
    EXPECT_EQ(rt::process.devices[1].wheels, 3);

    const int32_t key_codes[32] = {0,      0x3B00, 0x3C00, 0x3D00, 0x3E00, 0x3F00, 0x4000, 0x4100,
                                   0x4200, 0x4300, 0x4400, 0x4800, 0x4B00, 0x4D00, 0x5000, 0,
                                   0,      0,      0,      0,      0,      0,      0,      0,
                                   0,      0,      0,      0,      0,      0,      0x8500, 0x8600};
    // Trap numbers run from 1 to 31, so key_codes[0] only pads the table.
    for (int n = 1; n <= 31; ++n) EXPECT_EQ(rt::event_traps.keys[n].key_code, key_codes[n]) << "trap " << n;
    ASSERT_EQ(rt::event_traps.timers.size(), 1u);
    EXPECT_TRUE(rt::event_traps.timers[0].used);
    EXPECT_FALSE(rt::event_traps.timers[0].active);

    // Both are HandleLists: hardware images use 80-byte elements, and list_32 has already handed
    // out index 1 during start-up.
    EXPECT_EQ(rt::process.hardware_images->element_size(), 80u);
    EXPECT_EQ(rt::process.list_32->highest_index(), 1u);
}

}  // namespace
