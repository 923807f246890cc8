// Runtime errors inside the game's statements: the exits table's bounds, and the error dialog
// naming the program line of the statement that failed.
#include <string>
#include <vector>

#include "game/string_array.h"
#include "runtime/strings/string_storage.h"
#include "screen_layout.h"
#include "support/scripted_message_box.h"

namespace game_test {
namespace {

TEST(ExitsTable, IndicesAreRoundedToNearestAndOutsideOneToSeventeenRaiseError9) {
    test_support::reset_core_state();
    rt::init_string_storage();
    game::StringArray exits(1, 17);
    const struct {
        double index;
        bool in_range;
    } cases[] = {{1, true}, {17, true}, {0, false}, {18, false}, {-1, false},
                 {17.4, true}, {17.5, false}, {16.5, true}, {0.5, false}, {0.51, true}};
    for (const auto& c : cases) {
        exits(c.index) = "NORTH";
        EXPECT_EQ(rt::errors.new_error, c.in_range ? 0u : 9u) << c.index;
        EXPECT_EQ(rt::LEN(exits(c.index)), c.in_range ? 5 : 0) << c.index << ": a refused assignment leaves nothing";
        rt::errors = {};
    }
    exits(3) = "EAST";
    exits(2) = "WEST";
    EXPECT_TRUE(exits(2.5) == "WEST") << "2.5 rounds to even";
    test_support::reset_core_state();
}

TEST(RuntimeError, TheDialogNamesTheProgramLineOfTheFailingStatement) {
    test_support::ScriptedMessageBox boxes;
    boxes.answers.assign(9, rt::MessageBoxAnswer::yes);
    Script script = introduction();
    // A room outside the table: the compass of the next turn screen indexes exits with it.
    script.add(Moment::entry, "", [] {
        game::main_state->room = 18;
        type_line("");
    });
    script.command("LOOK").any_key("look");
    script.command("QUIT").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");

    // The compass lines of the turn header (N, W, E, S), the exits screen's PRINT, and the compass
    // of the turn screen drawn after it.
    const std::vector<int32_t> lines = {71, 73, 75, 78, 115, 71, 73, 75, 78};
    ASSERT_EQ(boxes.shown.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(boxes.shown[i].title, "Unhandled Error #9");
        EXPECT_NE(boxes.shown[i].text.find("Line: " + std::to_string(lines[i]) + " "), std::string::npos)
            << boxes.shown[i].text;
    }
    EXPECT_EQ(game.screen("look").rows_between(1, 3), (std::vector<std::string>{"", "PRESS ANY KEY...", ""}))
        << "the failed PRINT printed nothing, not even its line end";
}

}  // namespace
}  // namespace game_test
