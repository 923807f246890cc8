// Long random series of page changes: after every attempt the newest frame equals the picture of
// the page drawn in full from the glyph bytes and the palette, whatever was redrawn incrementally.
#include <random>

#include "frames_fixture.h"
#include "reference_picture.h"
#include "runtime/console/page_cells.h"

namespace frames_test {
namespace {

class IncrementalFrames : public FramesTest {};

TEST_F(IncrementalFrames, EveryFrameEqualsAFullDrawingOfThePage) {
    std::mt19937 random(20261212);
    auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random); };
    const int32_t geometries[][2] = {{80, 25}, {40, 25}, {80, 43}, {80, 50}, {40, 50}, {13, 7}, {1, 1}, {100, 30}};
    uint32_t frame_counter = 0;
    int32_t frames_made = 0, drops = 0;
    for (int32_t step = 0; step < 700; ++step) {
        const int32_t changes = pick(0, 3);
        for (int32_t c = 0; c < changes; ++c) {
            rt::ScreenImage& p = page();
            switch (pick(0, 9)) {
                case 0:
                case 1: {  // printed text in any colours
                    rt::color(pick(0, 31), pick(0, 7), 0, 3);
                    at(pick(1, p.height), pick(1, p.width));
                    std::string text(static_cast<size_t>(pick(1, 30)), ' ');
                    for (char& ch : text) ch = static_cast<char>(pick(32, 255));
                    print(text, pick(0, 1));
                    break;
                }
                case 2: {  // any cell value, written as the engine writes cells
                    const int64_t cell = pick(0, p.width * p.height - 1);
                    rt::store_cell(p.pixels + cell * 2, static_cast<uint16_t>(pick(0, 0xFFFF)));
                    break;
                }
                case 3:  // a palette entry, any alpha
                    p.palette[pick(0, 20)] = static_cast<uint32_t>(random());
                    break;
                case 4:
                    rt::locate(pick(1, p.height), pick(1, p.width), pick(0, 1), pick(0, 31), pick(0, 31), 31);
                    break;
                case 5:  // a line to the last column and LOCATE alone: the deferred break of kind 2
                    at(pick(1, p.height), 1);
                    print(std::string(static_cast<size_t>(p.width), 'W'));
                    rt::locate(0, 0, 0, 0, 0, 0);
                    break;
                case 6:
                    if (pick(0, 5) == 0) {
                        const auto& g = geometries[pick(0, 7)];
                        rt::width(0, g[0], g[1], 3);
                    }
                    break;
                case 7:
                    rt::cls(0, 0, 0);
                    break;
                case 8:
                    rt::pcopy(pick(0, 1), pick(0, 1));
                    break;
                default:
                    frame_counter += static_cast<uint32_t>(pick(1, 12));
                    break;
            }
            ASSERT_EQ(console_test::take_error(), 0u) << step;
        }
        const int64_t before = display::frame_slots.last_published_frame;
        rt::flags.frame_counter = frame_counter;
        display::produce_frame();
        ASSERT_GT(display::frame_slots.last_published_frame, before);
        const display::DisplayFrame* newest = newest_slot();
        ASSERT_NE(newest, nullptr);
        (newest->number == display::frame_slots.last_published_frame ? frames_made : drops) += 1;
        ASSERT_EQ(pixels_of(*newest), reference_picture(page(), frame_counter)) << "step " << step;
        // The presenter sometimes falls behind, so that ready frames are taken back.
        if (pick(0, 2) != 0) present_all();
    }
    EXPECT_GT(frames_made, 300);
    EXPECT_GT(drops, 50);
}

}  // namespace
}  // namespace frames_test
