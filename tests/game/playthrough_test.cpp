// Whole games played headless: the introduction, the shortest win, a full investigation of every
// suspect and object, the wrong accusations, and the case lost to the clock.
#include <string>
#include <vector>

#include "screen_layout.h"

namespace game_test {
namespace {

// The solved ending's two pages and the wrong accusation, row by row from row 1.
const std::string solved_page_1 = "TT-T-TTT-TT-T-TTT";
const std::string solved_page_2 = "T-TT-TTTTTT-T-T-T-T-T";
const std::string wrong_accusation = "TTTT";

// A game ends cleanly only if the script was not stopped, each of its steps was used, and END's
// key raised the stop request that the display thread acts on.
void expect_ended_by_end(ScriptedGame& game) {
    EXPECT_EQ(game.stopped_because(), "");
    EXPECT_EQ(game.steps_left(), 0u);
    EXPECT_EQ(rt::flags.stop_request.load(), 1) << "END hands the shutdown to the display thread";
}

TEST(Introduction, TwoPagesThenThePromptOnlyBeforeTheThirdKey) {
    Script script = introduction();
    script.command("QUIT", "first turn").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    expect_ended_by_end(game);

    const Screen& page_1 = game.screen("intro page 1");
    expect_layout(page_1, "--TTTTT-TTTT-TT", "intro page 1", 1, 25);
    EXPECT_TRUE(page_1.all_attributes(dark_grey_on_black));
    const Screen& page_2 = game.screen("intro page 2");
    expect_layout(page_2, "TTTT", "intro page 2", 1, 25);
    const Screen& prompt = game.screen("intro prompt");
    expect_layout(prompt, "TTTTT", "intro prompt", 1, 25);
    // The prompt page keeps page 2's four rows and adds the prompt under them, so the prompt is
    // written onto page 2 rather than onto a cleared screen.
    EXPECT_EQ(prompt.rows_between(1, 4), page_2.rows_between(1, 4));
    EXPECT_EQ(prompt.row(5), "Press any key to Continue...");
    EXPECT_EQ(prompt.cursor_row, 8) << "two empty lines follow the prompt";
    // Row 17 holding text shows that the third key led on to the first turn's screen.
    EXPECT_EQ(game.screen("first turn").row(17).empty(), false);
}

TEST(Introduction, TwoQuickKeysAtTheSecondWaitAlsoPassTheThird) {
    Script script;
    script.any_key();
    // Both spaces are tapped at the second wait, and the script names no third key wait, so the
    // first turn is reached only if the second space also passes the prompt.
    script.add(Moment::key_wait, "", [] {
        tap(' ');
        tap(' ');
    });
    script.command("Q", "first turn").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    expect_ended_by_end(game);
    expect_turn_header(game.screen("first turn"), {true, true, false, true}, "first turn");
}

TEST(ShortestWin, TheEndingsWaitForKeysAfterTheDeadline) {
    Script script = introduction();
    script.command("WEST").command("PRESENT EVIDENCE");
    script.add(Moment::key_wait, "", [] {
        // The clock is moved to 60,000 ms from the deadline while the first solved page waits; the
        // ending must still wait for its keys and reach page 2, not turn into the time-out ending.
        clock_to_deadline(60'000);
        tap(' ');
    });
    script.any_key("solved page 2").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    expect_ended_by_end(game);
    EXPECT_EQ(game.screen("solved page 2").row(21), "Quillon Episode 5: Tessaly");
}

TEST(ShortestWin, WestThenPresentEvidenceSolvesTheCase) {
    Script script = introduction();
    script.command("WEST", "room 1").command("PRESENT EVIDENCE", "room 4");
    script.any_key("solved page 1").any_key("solved page 2").end_key("end");
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    expect_ended_by_end(game);

    // Room 4 names the doctor among its rows, which is why PRESENT EVIDENCE there wins.
    EXPECT_NE(game.screen("room 4").row(17).find("DOCTOR"), std::string::npos);
    const Screen& page_1 = game.screen("solved page 1");
    expect_layout(page_1, solved_page_1, "solved page 1", 1, 25);
    EXPECT_TRUE(page_1.all_attributes(yellow_on_blue)) << "the whole screen is yellow on blue";
    EXPECT_EQ(page_1.row(4).substr(0, 1), "-") << "spoken lines stand between hyphens";
    const Screen& page_2 = game.screen("solved page 2");
    expect_layout(page_2, solved_page_2, "solved page 2", 1, 25);
    EXPECT_TRUE(page_2.all_attributes(yellow_on_blue));
    EXPECT_EQ(page_2.row(19), "Tune in next time for another episode of...");
    EXPECT_EQ(page_2.row(21), "Quillon Episode 5: Tessaly");
    const Screen& end = game.screen("end");
    // END writes only its prompt on row 25, so rows 1 to 21 of page 2 stay as they were.
    EXPECT_EQ(end.rows_between(1, 21), page_2.rows_between(1, 21)) << "END leaves the ending on the screen";
    EXPECT_EQ(end.row(25), "Press any key to continue");
}

// The replies of the room verbs: the number of reply lines and the command lines they suggest.
struct Reply {
    // The command typed; it is also the label suffix each reply screen is filed under.
    const char* command;
    // The number of text rows the reply starts with, from row 1.
    int32_t lines;
    // Suggested commands, one a row, after one empty row under the reply.
    std::vector<std::string> suggests;
};

void expect_reply(const Screen& screen, const Reply& reply) {
    // The layout has one T for each text row and a hyphen for an empty row: EXAMINE BODY with 3
    // lines and 4 suggestions gives "TTT-TTTT".
    std::string pattern(static_cast<size_t>(reply.lines), 'T');
    if (!reply.suggests.empty()) pattern += "-" + std::string(reply.suggests.size(), 'T');
    expect_layout(screen, pattern, reply.command, 1, 25);
    for (size_t i = 0; i < reply.suggests.size(); ++i) {
        // Suggestion i sits at row lines + 2 + i; for EXAMINE BODY, row 4 is empty and the
        // suggestions fill rows 5 to 8.
        EXPECT_EQ(screen.row(reply.lines + 2 + static_cast<int32_t>(i)), reply.suggests[i]) << reply.command;
    }
    EXPECT_TRUE(screen.all_attributes(dark_grey_on_black)) << reply.command;
}

// The order matters: the script asks these in this order, and each reply suggests only what has
// not been asked yet, so reordering changes the expected suggestions.
const std::vector<Reply> body_replies = {
    {"EXAMINE BODY", 3, {"TALK TO BODY", "EXAMINE WOUND", "EXAMINE KNIFE", "TAKE KNIFE"}},
    {"TALK TO BODY", 1, {"EXAMINE WOUND", "EXAMINE KNIFE", "TAKE KNIFE"}},
    {"EXAMINE WOUND", 1, {"EXAMINE KNIFE", "TAKE KNIFE"}},
    {"EXAMINE KNIFE", 1, {"TAKE KNIFE"}},
    {"TAKE KNIFE", 1, {}},
    {"EXAMINE KNIFE", 1, {"TAKE KNIFE"}},  // the knife is still there
    {"EXAMINE PHOTO", 2, {"TAKE PHOTO", "READ NOTE"}},
    {"READ NOTE", 5, {}},
};
const std::vector<Reply> doctor_replies = {
    {"EXAMINE DOCTOR", 2, {}},
    {"TALK TO DOCTOR", 1, {"HOW DID YOU KNOW THE VICTIM", "DEPRESSION", "ENEMIES"}},
    {"HOW DID YOU KNOW THE VICTIM", 5, {"DEPRESSION", "ENEMIES"}},
    {"DEPRESSION", 3, {"ENEMIES"}},
    {"ENEMIES", 4, {}},
};
const std::vector<Reply> lucy_replies = {
    {"EXAMINE LUCY", 2, {}},
    {"TALK TO LUCY", 2, {"WHERE WERE YOU AT THE TIME OF THE MURDER"}},
    {"WHERE WERE YOU AT THE TIME OF THE MURDER", 4, {}},
};
const std::vector<Reply> grant_replies = {
    {"EXAMINE GRANT", 2, {}},
    {"TALK TO GRANT", 1, {"WHY DO YOU SAY THAT", "WHERE WERE YOU WHEN SHE WAS MURDERED"}},
    {"WHY DO YOU SAY THAT", 4, {}},
    {"WHERE WERE YOU WHEN SHE WAS MURDERED", 4, {}},
};
const std::vector<Reply> nancy_replies = {
    {"EXAMINE NANCY", 2, {}},
    {"TALK TO NANCY", 2, {}},
};

// Each command gets a key wait labelled "where: command", the label the checks later look its
// screen up by.
void ask(Script& script, const std::vector<Reply>& replies, const std::string& where) {
    for (const Reply& reply : replies) {
        script.command(reply.command).any_key(where + ": " + reply.command);
    }
}

// Moves are typed with no key wait after them, since moving shows no reply screen.
void walk(Script& script, const std::vector<std::string>& directions) {
    for (const std::string& direction : directions) script.command(direction);
}

TEST(FullInvestigation, EverySuspectAndObjectAnswersThenTheDoctorIsUnmasked) {
    Script script = introduction();
    ask(script, body_replies, "room 1");
    script.command("TAKE PHOTO").any_key("taken");
    script.command("TAKE PHOTO", "after taking");  // matches nothing any more: the next turn comes
    // With the photo taken, EXAMINE PHOTO has no reply either, so no key wait follows.
    script.command("EXAMINE PHOTO", "room 1 without photo");
    // READ NOTE still replies, now with the photo carried, and gives the same five lines.
    script.command("READ NOTE").any_key("note with photo");
    script.command("INVENTORY").any_key("inventory");
    script.command("WEST");
    script.command("READ NOTE");  // only in room 1
    ask(script, doctor_replies, "room 4");
    // EAST leads back from room 4 to room 1, and from there N, E, E, N is the path that reaches
    // room 8 in the wrong accusation cases.
    walk(script, {"EAST", "NORTH", "EAST", "EAST", "NORTH"});
    ask(script, lucy_replies, "room 8");
    // W, N continue to room 10, matching the room 10 accusation path.
    walk(script, {"WEST", "NORTH"});
    ask(script, grant_replies, "room 10");
    // This continues the room 17 accusation path from room 10.
    walk(script, {"WEST", "WEST", "SOUTH", "WEST", "WEST", "SOUTH"});
    ask(script, nancy_replies, "room 17");
    // The walk ends in room 4, where the doctor is, so the evidence presented there solves the
    // case.
    walk(script, {"NORTH", "EAST", "EAST", "NORTH", "EAST", "EAST", "SOUTH", "EAST", "SOUTH", "WEST", "WEST",
                  "SOUTH", "WEST"});
    script.command("PRESENT EVIDENCE", "back in room 4").any_key("solved page 1").any_key("solved page 2").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    expect_ended_by_end(game);

    for (const Reply& reply : body_replies) expect_reply(game.screen("room 1: " + std::string(reply.command)), reply);
    for (const Reply& reply : doctor_replies) expect_reply(game.screen("room 4: " + std::string(reply.command)), reply);
    for (const Reply& reply : lucy_replies) expect_reply(game.screen("room 8: " + std::string(reply.command)), reply);
    for (const Reply& reply : grant_replies) expect_reply(game.screen("room 10: " + std::string(reply.command)), reply);
    for (const Reply& reply : nancy_replies) expect_reply(game.screen("room 17: " + std::string(reply.command)), reply);
    EXPECT_EQ(game.screen("room 1: TAKE KNIFE").row(1), "Best to leave it alone until the ship returns to port.");

    // TAKE PHOTO prints under the clock without clearing the turn screen.
    const Screen& taken = game.screen("taken");
    EXPECT_EQ(taken.row(3), "You have taken the Photo.");
    const std::vector<std::string> header = turn_header({true, true, false, true});
    // Rows 4 to 16 match the turn header from its fourth row on, so turn_header must give 16 rows;
    // only row 3 has the TAKE message written over it.
    EXPECT_EQ(taken.rows_between(4, 16), std::vector<std::string>(header.begin() + 3, header.end()));
    // From then on room 1 has no photo line.
    const Screen& after = game.screen("after taking");
    // Without the photo line the bottom block has four text rows from row 17, so the prompt rises
    // to row 20, where it is row 22 while the photo lies in room 1.
    expect_layout(after, "TTTT", "room 1 after taking the photo", 17, 25);
    EXPECT_EQ(after.row(20), ">");
    expect_reply(game.screen("note with photo"), {"READ NOTE", 5, {}});
    const Screen& inventory = game.screen("inventory");
    EXPECT_EQ(inventory.rows_between(1, 6),
              (std::vector<std::string>{"INVENTORY...", "", "Photo of victim.", "", "PRESS ANY KEY...", ""}));
    expect_layout(game.screen("solved page 1"), solved_page_1, "solved page 1", 1, 25);
}

// Each case is the suspect's room number and the moves from room 1 that reach it.
class WrongAccusation : public ::testing::TestWithParam<std::pair<int32_t, std::vector<std::string>>> {};

TEST_P(WrongAccusation, EndsInYellowOnBlueAndThenEnd) {
    const auto& [room, path] = GetParam();
    Script script = introduction();
    walk(script, path);
    script.command("PRESENT EVIDENCE", "suspect's room").any_key("wrong").end_key("end");
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    expect_ended_by_end(game);

    // The room number picks the suspect whose name that room must show in rows 17 to 19.
    const std::string suspect = room == 8 ? "LUCY" : room == 10 ? "GRANT" : "NANCY";
    EXPECT_NE(game.screen("suspect's room").text_between(17, 19).find(suspect), std::string::npos) << "room " << room;
    const Screen& wrong = game.screen("wrong");
    expect_layout(wrong, wrong_accusation, "wrong accusation", 1, 25);
    EXPECT_TRUE(wrong.all_attributes(yellow_on_blue));
    const Screen& end = game.screen("end");
    // END keeps the four rows of the wrong accusation and adds its prompt on row 25.
    EXPECT_EQ(end.rows_between(1, 4), wrong.rows_between(1, 4));
    EXPECT_EQ(end.row(25), "Press any key to continue");
}

// The name generator gives each case a name such as room_8 from its room number.
INSTANTIATE_TEST_SUITE_P(
    Suspects, WrongAccusation,
    ::testing::Values(std::make_pair(8, std::vector<std::string>{"N", "E", "E", "N"}),
                      std::make_pair(10, std::vector<std::string>{"N", "E", "E", "N", "W", "N"}),
                      std::make_pair(17, std::vector<std::string>{"N", "E", "E", "N", "W", "N", "W", "W", "S", "W", "W",
                                                                  "S"})),
    [](const auto& info) { return "room_" + std::to_string(info.param.first); });

// The time-out ending: its first line as given, two lines of narrative, the game's own colours,
// and END's prompt under it.
void expect_time_out(const Screen& screen) {
    EXPECT_EQ(screen.row(1), "It's too late, you weren't able to solve Marrowgate murder.");
    // Only rows 1 to 24 are checked against the layout, because row 25 holds END's prompt.
    expect_layout(screen, "TTT", "time-out ending", 1, 24);
    EXPECT_EQ(screen.row(25), "Press any key to continue");
    EXPECT_TRUE(screen.all_attributes(dark_grey_on_black));
}


TEST(TimeOut, WhileTypingTheEndingReplacesTheLineWithinAFrame) {
    Script script = introduction();
    script.add(Moment::entry, "", [] { type_keys("LOO"); });
    // Seven frames pass with no action before the clock moves, so the typed letters show on the
    // prompt row by the frame labelled "typed".
    for (int i = 0; i < 7; ++i) script.add(Moment::frame, "", nullptr);
    // The clock is set to the deadline itself, and the next screen captured must already be the
    // ending, with no further frame scripted in between.
    script.add(Moment::frame, "typed", [] { clock_to_deadline(0); });
    script.end_key("timed out");
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    expect_ended_by_end(game);

    EXPECT_EQ(game.screen("typed").row(22), "> LOO") << "room 1 with the photo line: the prompt is on row 22";
    expect_time_out(game.screen("timed out"));
}

TEST(TimeOut, WhileAReplyWaitsTheNextEntryShowsTheEnding) {
    Script script = introduction();
    script.command("LOOK");
    // The clock passes the deadline while LOOK's reply waits; the space ends the wait, and the
    // ending must come at the next entry instead of a new turn.
    script.add(Moment::key_wait, "look", [] {
        clock_to_deadline(5000);
        tap(' ');
    });
    script.end_key("timed out");
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    expect_ended_by_end(game);

    EXPECT_EQ(game.screen("look").rows_between(1, 3),
              (std::vector<std::string>{"NORTH, SOUTH, OR WEST", "", "PRESS ANY KEY..."}));
    expect_time_out(game.screen("timed out"));
}

}  // namespace
}  // namespace game_test
