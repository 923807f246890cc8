// The command dispatch: every entry once where it must match and once where it must not, the
// movement table in full, the shared verbs' screens, and the quit words. The room and the photo
// flag are set by the script just before each command is typed; a command that matches nothing
// is seen as the next turn starting without a reply screen in between.
#include <string>
#include <vector>

#include "screen_layout.h"

namespace game_test {
namespace {

// One command tried in one room with one photo flag. room and photo_taken are floats because they
// are stored straight into game::main_state's fields before the command is typed.
struct Dispatch {
    const char* typed;  // as the player types it
    float room;
    float photo_taken;
    int32_t reply_lines;  // the reply's lines before any suggestions; -1: matches nothing
};

// Marks a command that must show no reply screen.
constexpr int32_t none = -1;

// Entries 9 to 34 but the accusations (which end the game), each where it answers and where it
// does not.
const Dispatch room_verbs[] = {
    {"EXAMINE PHOTO", 1, 0, 2},
    {"EXAMINE PHOTO", 1, 1, none},
    {"EXAMINE PHOTO", 2, 0, none},
    {"READ NOTE", 1, 0, 5},
    {"READ NOTE", 1, 1, 5},
    {"READ NOTE", 2, 1, none},
    {"TAKE PHOTO", 1, 1, none},
    {"TAKE PHOTO", 2, 0, none},
    {"EXAMINE DOCTOR", 4, 0, 2},
    {"EXAMINE DOCTOR", 1, 0, none},
    {"TALK TO DOCTOR", 4, 0, 1},
    {"TALK TO DOCTOR", 8, 0, none},
    {"HOW DID YOU KNOW THE VICTIM", 4, 0, 5},
    {"HOW DID YOU KNOW THE VICTIM", 10, 0, none},
    {"DEPRESSION", 4, 0, 3},
    {"DEPRESSION", 17, 0, none},
    {"ENEMIES", 4, 0, 4},
    {"ENEMIES", 1, 0, none},
    {"PRESENT EVIDENCE", 1, 0, none},
    {"PRESENT EVIDENCE", 5, 1, none},
    {"EXAMINE LUCY", 8, 0, 2},
    {"EXAMINE LUCY", 10, 0, none},
    {"TALK TO LUCY", 8, 0, 2},
    {"TALK TO LUCY", 10, 0, none},
    {"WHERE WERE YOU AT THE TIME OF THE MURDER", 8, 0, 4},
    {"WHERE WERE YOU AT THE TIME OF THE MURDER", 10, 0, none},
    {"EXAMINE GRANT", 10, 0, 2},
    {"EXAMINE GRANT", 8, 0, none},
    {"TALK TO GRANT", 10, 0, 1},
    {"TALK TO GRANT", 17, 0, none},
    {"WHY DO YOU SAY THAT", 10, 0, 4},
    {"WHY DO YOU SAY THAT", 4, 0, none},
    {"WHERE WERE YOU WHEN SHE WAS MURDERED", 10, 0, 4},
    {"WHERE WERE YOU WHEN SHE WAS MURDERED", 8, 0, none},
    {"EXAMINE NANCY", 17, 0, 2},
    {"EXAMINE NANCY", 16, 0, none},
    {"TALK TO NANCY", 17, 0, 2},
    {"TALK TO NANCY", 15, 0, none},
    {"EXAMINE BODY", 1, 0, 3},
    {"EXAMINE BODY", 4, 0, none},
    {"TALK TO BODY", 1, 1, 1},
    {"TALK TO BODY", 2, 0, none},
    {"EXAMINE WOUND", 1, 0, 1},
    {"EXAMINE WOUND", 3, 0, none},
    {"EXAMINE KNIFE", 1, 0, 1},
    {"EXAMINE KNIFE", 4, 0, none},
    {"TAKE KNIFE", 1, 0, 1},
    {"TAKE KNIFE", 2, 0, none},
    // No such verbs, objects or spellings.
    {"USE KNIFE", 1, 0, none},
    {"READ PHOTO", 1, 1, none},
    {"TAKE BODY", 1, 0, none},
    {"TALK TO NANCY NOW", 17, 0, none},
    {"EXAMINE  BODY", 1, 0, none},
    {"", 1, 0, none},
    {"     ", 1, 0, none},
    {"examine body", 1, 0, 3},
    {"   talk to lucy ", 8, 0, 2},
    {"E?X1AMINE GRANT", 10, 0, 2},  // digits and punctuation never reach the line
};

// A command that answers waits for a key on its reply screen, so a key wait is scripted only for
// rows with a reply. A command that answers or stays silent against the table throws the script
// out of step, which stopped_because then reports.
TEST(Dispatch, RoomVerbsAnswerOnlyInTheirRoomAndWithTheirPhotoCondition) {
    Script script = introduction();
    for (const Dispatch& d : room_verbs) {
        const std::string typed = d.typed;
        const float room = d.room;
        const float photo = d.photo_taken;
        // Everything is captured by value, as the lambda runs during play, long after this loop
        // has ended.
        script.add(Moment::entry, "", [typed, room, photo] {
            game::main_state->room = room;
            game::main_state->photo_taken = photo;
            type_line(typed);
        });
        // The label is rebuilt the same way below to find the reply screen.
        if (d.reply_lines != none) script.any_key(std::string("reply ") + d.typed + " in room " + std::to_string(d.room));
    }
    script.command("QUIT").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "") << "a command answered or stayed silent against the table";

    for (const Dispatch& d : room_verbs) {
        if (d.reply_lines == none) continue;
        const Screen& reply = game.screen(std::string("reply ") + d.typed + " in room " + std::to_string(d.room));
        // Rows 1 to reply_lines must hold text and the next row must be blank. For example, "READ
        // NOTE" in room 1 needs rows 1 to 5 filled and row 6 empty.
        for (int32_t row = 1; row <= d.reply_lines; ++row) EXPECT_FALSE(reply.row(row).empty()) << d.typed << " row " << row;
        EXPECT_TRUE(reply.row(d.reply_lines + 1).empty()) << d.typed;
        EXPECT_TRUE(reply.all_attributes(dark_grey_on_black)) << d.typed;
    }
}

// The movement table: the room each direction leads to from each room, 0 where there is no way.
const int32_t moves[17][4] = {
    // NORTH EAST SOUTH WEST
    {5, 0, 2, 4},  {1, 0, 0, 3},  {4, 2, 0, 0},   {0, 1, 3, 0},   {0, 6, 1, 0},  {0, 7, 0, 5},
    {8, 0, 0, 6},  {0, 0, 7, 9},  {10, 8, 0, 0},  {0, 0, 9, 11},  {0, 10, 0, 12}, {0, 11, 13, 0},
    {12, 0, 0, 14}, {0, 13, 0, 15}, {16, 14, 17, 0}, {0, 0, 15, 0}, {15, 0, 0, 0},
};

// Every room and direction pair is tried once, 68 moves, each typed in one of three spellings.
TEST(Dispatch, EveryDirectionFromEveryRoomFollowsTheMovementTable) {
    const char* words[4][3] = {
        {"NORTH", "N", "GO NORTH"}, {"EAST", "E", "GO EAST"}, {"SOUTH", "S", "GO SOUTH"}, {"WEST", "W", "GO WEST"}};
    struct Move {
        int32_t from, direction;
        const char* typed;
    };
    std::vector<Move> tried;
    for (int32_t from = 1; from <= 17; ++from)
        for (int32_t direction = 0; direction < 4; ++direction)
            tried.push_back({from, direction, words[direction][(from + direction) % 3]});

    std::vector<float> rooms_after;
    Script script = introduction();
    for (const Move& move : tried) {
        const std::string typed = move.typed;
        const float from = static_cast<float>(move.from);
        // The room a move leads to can only be read at the next entry. So each entry first records
        // the room the previous command left, then sets its own start room. The first entry has
        // nothing to record, and the extra entry after the loop records the last move, giving one
        // room per move.
        const bool first = &move == &tried.front();
        script.add(Moment::entry, "", [typed, from, first, &rooms_after] {
            if (!first) rooms_after.push_back(game::main_state->room);
            game::main_state->room = from;
            type_line(typed);
        });
    }
    script.add(Moment::entry, "", [&rooms_after] {
        rooms_after.push_back(game::main_state->room);
        type_line("EXIT");
    });
    script.end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "") << "a move showed a reply screen";
    // Fails if a move showed a screen that consumed an entry, which would leave fewer recorded
    // rooms than moves.
    ASSERT_EQ(rooms_after.size(), tried.size());
    for (size_t i = 0; i < tried.size(); ++i) {
        // Rooms are numbered from 1, hence from - 1. A 0 in the table means no exit, so the room
        // must stay unchanged: from room 2, east gives 0 and leaves room 2, while from room 3,
        // north gives 4.
        const int32_t target = moves[tried[i].from - 1][tried[i].direction];
        EXPECT_EQ(rooms_after[i], target ? target : tried[i].from) << tried[i].typed << " from room " << tried[i].from;
    }
}

TEST(Dispatch, HelpLookAndInventoryScreens) {
    Script script = introduction();
    script.command("HELP").any_key("help");
    script.command("h").any_key("h");
    script.command("LOOK").any_key("look in room 1");
    script.command("  look  ").any_key("look with spaces");
    // With two spaces the command matches nothing, so no key wait follows it.
    script.command("LOOK  AROUND");  // two spaces: nothing
    // West from room 1 leads to room 4 (the table's first row ends in 4), whose exits are east and
    // south.
    script.command("W");
    script.command("LOOK AROUND").any_key("look in room 4");
    script.command("L").any_key("l in room 4");
    script.command("INVENTORY").any_key("inventory empty");
    for (const char* word : {"INV", "ITEMS", "I"}) script.command(word).any_key(std::string("inventory ") + word);
    // "E" leads back to room 1, where the photo is still untaken, so TAKE PHOTO answers and then
    // the inventory lists it.
    script.command("E").command("TAKE PHOTO").any_key().command("i").any_key("inventory with photo");
    script.command("Q").end_key("end");
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");

    const std::vector<std::string> help = {
        "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
        "",
        "LOOK                         - CHECK FOR AVAILABLE EXITS",
        "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
        "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
        "USE (OBJECT)                 - USE AN OBJECT",
        "READ (OBJECT)                - READ AN OBJECT",
        "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
        "TALK                         - TALK TO SOMEONE",
        "PRESENT EVIDENCE             - WHEN YOU THINK YOU'VE SOLVED THE CASE",
        "INVENTORY                    - VIEW YOUR INVENTORY",
        "HELP                         - VIEW THIS SCREEN",
        "END                          - END GAME",
        "",
        "PRESS ANY KEY...",
        "",
    };
    EXPECT_EQ(game.screen("help").rows_between(1, 16), help);
    EXPECT_EQ(game.screen("h").rows_between(1, 16), help);
    expect_layout(game.screen("help"), "T-" + std::string(11, 'T') + "-T", "help", 1, 25);

    const std::vector<std::string> look_1 = {"NORTH, SOUTH, OR WEST", "", "PRESS ANY KEY...", ""};
    EXPECT_EQ(game.screen("look in room 1").rows_between(1, 4), look_1);
    EXPECT_EQ(game.screen("look with spaces").rows_between(1, 4), look_1);
    const std::vector<std::string> look_4 = {"EAST OR SOUTH", "", "PRESS ANY KEY...", ""};
    EXPECT_EQ(game.screen("look in room 4").rows_between(1, 4), look_4);
    EXPECT_EQ(game.screen("l in room 4").rows_between(1, 4), look_4);

    // The header, two blank rows where items would be, then the prompt.
    const std::vector<std::string> empty_inventory = {"INVENTORY...", "", "", "PRESS ANY KEY...", ""};
    for (const char* name : {"inventory empty", "inventory INV", "inventory ITEMS", "inventory I"}) {
        EXPECT_EQ(game.screen(name).rows_between(1, 5), empty_inventory) << name;
    }
    EXPECT_EQ(game.screen("inventory with photo").rows_between(1, 6),
              (std::vector<std::string>{"INVENTORY...", "", "Photo of victim.", "", "PRESS ANY KEY...", ""}));
}

class QuitWord : public ::testing::TestWithParam<const char*> {};

// W is typed in room 1 and leads to room 4, where the quit word is typed. The end screen must keep
// that turn screen's rows 17 and 18 and show the runtime's own prompt on row 25.
TEST_P(QuitWord, EndsAtOnceWithTheRuntimesPromptUnderTheTurnScreen) {
    Script script = introduction();
    script.command("W", "room 1").command(GetParam(), "room 4").end_key("end");
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");
    // The quit word goes through the runtime's stop request, set to 1.
    EXPECT_EQ(rt::flags.stop_request.load(), 1);
    const Screen& end = game.screen("end");
    expect_turn_header(end, {false, false, true, true}, GetParam());
    EXPECT_EQ(end.rows_between(17, 18), game.screen("room 4").rows_between(17, 18));
    EXPECT_EQ(end.row(25), "Press any key to continue");
}

// "quit" in lower case is accepted like the rest, as "examine body" is in the verb table.
INSTANTIATE_TEST_SUITE_P(Words, QuitWord, ::testing::Values("END", "QUIT", "EXIT", "Q", "quit"));

}  // namespace
}  // namespace game_test
