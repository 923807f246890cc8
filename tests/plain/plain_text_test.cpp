// What the plain front end writes: the screens in the transcript's form with the prompt shown at
// once, a line at each wait for a key, the answers to "/time" and "/again", and the echo of what
// was read where no terminal echoes it.
#include <gtest/gtest.h>

#include "plain/plain_text.h"

namespace plain {
namespace {

using speech::Action;
using speech::ActionKind;

const std::vector<Action> turn_screen = {{ActionKind::screen, "Room text\n\nYou see a PHOTO."},
                                         {ActionKind::prompt, ">"},
                                         {ActionKind::say, "Room text. You see a PHOTO."}};

TEST(PlainText, AScreenItsPromptAndTheCommandAsTheTranscriptHasThem) {
    // Built with true, the commands and front-end lines that were read are written back into the
    // output, as the "WEST\n" and "/time\n" below show. The false case further down writes
    // neither.
    PlainText text(true);
    // The screen starts on a fresh line. The prompt ">" is written as "> " with no line end, and
    // the speech action adds nothing to the text.
    EXPECT_EQ(text.actions(turn_screen), "\nRoom text\n\nYou see a PHOTO.\n> ");
    EXPECT_EQ(text.waiting(Wait::prompt), "") << "the prompt is already there";
    // A single typed character writes nothing. The command is written whole, and it ends the
    // prompt's line.
    EXPECT_EQ(text.actions({{ActionKind::say_character, "W"}, {ActionKind::command, "WEST"}}), "WEST\n");
}

TEST(PlainText, EachWaitForAKeySaysSo) {
    PlainText text(true);
    EXPECT_EQ(text.actions({{ActionKind::screen, "Page one"}}), "\nPage one\n");
    // Unlike the prompt, this line is written at every wait for a key, not once per screen.
    EXPECT_EQ(text.waiting(Wait::key), "Press Enter to go on.\n");
    EXPECT_EQ(text.actions({{ActionKind::more_rows, "Press any key to Continue..."}}), "Press any key to Continue...\n");
    EXPECT_EQ(text.waiting(Wait::key), "Press Enter to go on.\n");
    EXPECT_EQ(text.waiting(Wait::none), "");
}

TEST(PlainText, TheSameScreenBackAtThePromptShowsThePromptAgain) {
    PlainText text(true);
    text.actions(turn_screen);
    text.actions({{ActionKind::command, ""}});
    // An empty command redraws the same turn screen: no new screen, but a prompt to type at.
    EXPECT_EQ(text.waiting(Wait::prompt), "> ");
    // The prompt is owed only once, so a second look at the same wait writes nothing.
    EXPECT_EQ(text.waiting(Wait::prompt), "");
}

TEST(PlainText, TheTimeLeftAnswersOnlyTheSlashTimeLine) {
    PlainText text(true);
    text.actions(turn_screen);
    EXPECT_EQ(text.actions({{ActionKind::say_notice, "blank"}}), "") << "a notice nobody asked for here";
    // time_asked marks an answer as owed. The next notice is then written, and writing it clears
    // the mark.
    text.time_asked();
    EXPECT_TRUE(text.time_answer_owed());
    EXPECT_EQ(text.front_end_line("/time"), "/time\n");
    EXPECT_EQ(text.actions({{ActionKind::cancel, ""}, {ActionKind::say_notice, "29 minutes 41 seconds left"}}),
              "29 minutes 41 seconds left\n");
    EXPECT_FALSE(text.time_answer_owed());
    // The notice ended the prompt's line, so the prompt is written again.
    EXPECT_EQ(text.waiting(Wait::prompt), "> ");
}

TEST(PlainText, WhereTheTerminalEchoesNothingReadIsWrittenBack) {
    PlainText text(false);
    EXPECT_EQ(text.actions(turn_screen), "\nRoom text\n\nYou see a PHOTO.\n> ");
    // With false, neither the front-end line nor, further down, the command is written back.
    EXPECT_EQ(text.front_end_line("/again"), "");
    // again repeats the remembered screen without its prompt. The prompt then comes from the next
    // wait.
    EXPECT_EQ(text.again(), "\nRoom text\n\nYou see a PHOTO.\n");
    EXPECT_EQ(text.waiting(Wait::prompt), "> ");
    EXPECT_EQ(text.actions({{ActionKind::command, "WEST"}}), "");
    EXPECT_EQ(text.actions({{ActionKind::screen, "Next room"}}), "\nNext room\n");
}

TEST(PlainText, AgainShowsTheScreenWithTheRowsAddedToIt) {
    PlainText text(true);
    EXPECT_EQ(text.again(), "") << "no screen yet";
    // Rows added after a screen become part of what again repeats. A later blank screen does not
    // replace it.
    text.actions({{ActionKind::screen, "Page two"}, {ActionKind::more_rows, "Press any key to Continue..."}});
    EXPECT_EQ(text.front_end_line("/again"), "/again\n");
    EXPECT_EQ(text.again(), "\nPage two\nPress any key to Continue...\n");
    text.actions({{ActionKind::screen, ""}});
    EXPECT_EQ(text.again(), "\nPage two\nPress any key to Continue...\n") << "a blank page is no screen";
}

TEST(PlainText, TheNextTurnWritesWhatIsNewAndAgainTheWholeScreen) {
    PlainText text(true);
    const std::string first = "  /Title\\\n\n*-* W +   *-*\n\n\nRoom A.";
    const std::string second = "  /Title\\\n\n*-*   + E *-*\n\n\nRoom B.";
    // The slashed title becomes "Title" and the compass row becomes "Exits: west.". The blank line
    // between them is dropped, and the two blank lines before the room text become one.
    EXPECT_EQ(text.actions({{ActionKind::screen, first}, {ActionKind::prompt, ">"}}), "\nTitle\nExits: west.\n\nRoom A.\n> ");
    text.actions({{ActionKind::command, "WEST"}});
    // The time is asked for between the screen and its prompt: still the next turn's screen.
    text.time_asked();
    // The title matches the last turn's, so its line is left out. The owed notice follows the
    // prompt on the same line.
    EXPECT_EQ(text.actions({{ActionKind::screen, second},
                            {ActionKind::prompt, ">"},
                            {ActionKind::say_notice, "29 minutes 41 seconds left"}}),
              "\nExits: east.\n\nRoom B.\n> 29 minutes 41 seconds left\n");
    EXPECT_EQ(text.again(), "\nTitle\nExits: east.\n\nRoom B.\n");
    text.actions({{ActionKind::command, "HELP"}});
    text.actions({{ActionKind::screen, "HELP"}});
    // After the help screen, the second screen comes back unchanged, so only the cue and the
    // prompt are written.
    EXPECT_EQ(text.actions({{ActionKind::screen, second}, {ActionKind::prompt, ">"}, {ActionKind::cue, "Prompt."}}),
              "Prompt.\n> ");
}

TEST(PlainText, EndOfInputEndsTheOpenPromptsLine) {
    PlainText text(true);
    text.actions(turn_screen);
    // The prompt's line is still open, so the end of input ends it with one line break. A second
    // call has nothing left to end.
    EXPECT_EQ(text.end_of_input(), "\n");
    EXPECT_EQ(text.end_of_input(), "");
}

}  // namespace
}  // namespace plain
