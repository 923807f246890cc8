// Memory while the command line is edited for a long time: 50,100 edits at the prompt (150
// letters typed, then taken back with Backspace, over and over). Every edit makes new strings
// and leaves the old bytes as holes in the string heap and released positions in its live list.
// Neither is a leak: the heap is compacted once its 1 MiB is used up and the live list once its
// 65,535 positions are, so both grow into their first size over the first tens of thousands of
// edits (the resident memory rising by about 1.8 MiB in all) and never beyond it.
#include <algorithm>
#include <cstdio>
#include <string>

#include "scripted_game.h"
#include "string_memory.h"

namespace game_test {
namespace {

TEST(PromptMemory, FiftyThousandEditsStayInTheStringHeapsFirstMegabyte) {
    constexpr int cycle = 300;             // 150 letters, then 150 Backspaces
    constexpr int edits = 167 * cycle;     // 50,100: the line is empty again at the end
    constexpr int frames = 2 * edits;      // a key's press and release take a frame each
    Reading first_edit, half_way, last_edit;
    size_t most_used = 0, compactions = 0, used_before = 0;
    Script script = introduction();
    script.add(Moment::entry, "", [] {
        // The edits take longer than the case: the deadline moves out of their way.
        game::main_state->deadline += 4 * 3600;
    });
    script.every_frame(frames, "", [&](int frame) {
        if (frame % 2 != 0) return;
        const int edit = frame / 2;
        if (edit == 0) first_edit = read_memory();
        if (edit == edits / 2) half_way = read_memory();
        const size_t used = rt::string_storage_view().heap.used;
        most_used = std::max(most_used, used);
        if (used + 512 * 1024 < used_before) ++compactions;
        used_before = used;
        tap(edit % cycle < cycle / 2 ? 'A' + edit % 26 : 8);
    });
    script.add(Moment::frame, "", nullptr);  // the last Backspace's release
    script.add(Moment::frame, "edited", [&] {
        last_edit = read_memory();
        type_line("Q");
    });
    script.end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play(std::chrono::seconds(600)));
    ASSERT_EQ(game.stopped_because(), "");
    EXPECT_EQ(game.screen("edited").row(22), ">") << "every letter typed was taken back";

    std::printf("string heap: %zu bytes, at most %zu used, %zu compactions; resident: %zu KiB at the first edit, %zu KiB half way, "
                "%zu KiB after the last\n",
                last_edit.heap_size, most_used, compactions, first_edit.resident / 1024, half_way.resident / 1024,
                last_edit.resident / 1024);
    // The heap fills up to its first compaction and is compacted from then on, never grown.
    EXPECT_EQ(last_edit.heap_size, rt::string_heap_start_size);
    EXPECT_EQ(last_edit.heap_growths, first_edit.heap_growths);
    EXPECT_GE(compactions, 1u) << "the heap is compacted when full";
    EXPECT_GT(most_used, rt::string_heap_start_size - 4096) << "it is compacted only when full";
    EXPECT_EQ(last_edit.descriptor_blocks, first_edit.descriptor_blocks) << "descriptors are reused";
    EXPECT_EQ(last_edit.live_strings, first_edit.live_strings) << "no string is left behind by an edit";
    EXPECT_LE(last_edit.list_positions, rt::string_live_list_start_capacity) << "the live list is compacted when full";
    if (resident_memory_is_the_programs) {
        // The bound: the heap's 1 MiB, the live list's 512 KiB, and 1 MiB for the rest. A leak of
        // 150 bytes an edit would pass it after 18,000 edits, and 7 MiB after 50,100.
        EXPECT_LE(last_edit.resident, first_edit.resident + 2560 * 1024) << "resident memory over 50,100 edits";
        // By half way the heap is full: what is left to grow is the rest of the live list.
        EXPECT_LE(last_edit.resident, half_way.resident + 512 * 1024) << "resident memory over the second half";
    }
}

}  // namespace
}  // namespace game_test
