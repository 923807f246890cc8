// Every room's turn screen, reached by walking the ship: the header with the room's compass, the
// description's number of lines with the names the player can address in capitals, and the
// prompt right below it.
#include <string>
#include <vector>

#include "screen_layout.h"

namespace game_test {
namespace {

struct RoomScreen {
    int32_t room;
    Compass compass;
    int32_t description_lines;
    std::vector<std::string> capitals;  // words the description must hold in capitals
};

// From the exits table and the room table.
const RoomScreen rooms[] = {
    {1, {true, true, false, true}, 3, {"BODY", "KNIFE"}},
    {2, {true, true, false, false}, 2, {}},
    {3, {true, false, true, false}, 2, {}},
    {4, {false, false, true, true}, 2, {"DOCTOR"}},
    {5, {false, false, true, true}, 1, {}},
    {6, {false, true, true, false}, 2, {}},
    {7, {true, true, false, false}, 2, {}},
    {8, {false, true, false, true}, 2, {"LUCY"}},
    {9, {true, false, true, false}, 3, {}},
    {10, {false, true, false, true}, 2, {"GRANT"}},
    {11, {false, true, true, false}, 1, {}},
    {12, {false, false, true, true}, 2, {}},
    {13, {true, true, false, false}, 1, {}},
    {14, {false, true, true, false}, 2, {}},
    {15, {true, false, true, true}, 1, {}},
    {16, {false, false, false, true}, 1, {}},
    {17, {true, false, false, false}, 3, {"NANCY"}},
};

// A walk through every room: each move with the room it leads to.
const struct {
    const char* direction;
    int32_t to;
} walk[] = {{"WEST", 4},  {"SOUTH", 3}, {"EAST", 2},   {"NORTH", 1}, {"N", 5},  {"E", 6},   {"GO EAST", 7},
            {"NORTH", 8}, {"WEST", 9},  {"NORTH", 10}, {"WEST", 11}, {"W", 12}, {"S", 13},  {"GO WEST", 14},
            {"WEST", 15}, {"NORTH", 16}, {"SOUTH", 15}, {"SOUTH", 17}};

std::string label(int32_t room, int32_t visit) { return "room " + std::to_string(room) + " visit " + std::to_string(visit); }

TEST(TurnScreen, EveryRoomShowsTheHeaderWithItsCompassItsDescriptionAndThePrompt) {
    Script script = introduction();
    std::vector<std::pair<int32_t, std::string>> visits = {{1, label(1, 0)}};
    for (const auto& move : walk) {
        script.command(move.direction, visits.back().second);
        visits.emplace_back(move.to, label(move.to, static_cast<int32_t>(visits.size())));
    }
    script.command("Q", visits.back().second).end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");

    for (const auto& [room, name] : visits) {
        const RoomScreen& expected = rooms[room - 1];
        const Screen& screen = game.screen(name);
        expect_turn_header(screen, expected.compass, name);
        const int32_t photo_lines = room == 1 ? 2 : 0;  // the photo still lies there
        const int32_t prompt_row = 17 + expected.description_lines + photo_lines;
        expect_layout(screen, std::string(static_cast<size_t>(expected.description_lines), 'T') + (photo_lines ? "-T" : ""),
                      name, 17, prompt_row - 1);
        if (room == 1) {
            EXPECT_EQ(screen.row(21), "You see a PHOTO of the recently deceased.");
        }
        std::string description;
        for (int32_t row = 17; row < 17 + expected.description_lines; ++row) description += screen.row(row) + " ";
        for (const std::string& word : expected.capitals) {
            EXPECT_NE(description.find(word), std::string::npos) << name << " names " << word;
        }
        EXPECT_EQ(screen.row(prompt_row), ">") << name;
        expect_layout(screen, "", name, prompt_row + 1, 25);
        EXPECT_TRUE(screen.all_attributes(dark_grey_on_black)) << name;
    }
}

}  // namespace
}  // namespace game_test
