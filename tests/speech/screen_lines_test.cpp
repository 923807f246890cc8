// Screens and commands as lines: the prompt shown at once for a player to type after, with the
// command written after it or left to the terminal's echo. The held prompt is the transcript's,
// tested through the transcript.
#include <gtest/gtest.h>

#include "speech/screen_lines.h"

namespace speech {
namespace {

// Only the screen and the prompt are written; the say action gives no text.
const std::vector<Action> turn = {{ActionKind::say, "not written"},
                                  {ActionKind::screen, "Room text"},
                                  {ActionKind::prompt, ">"}};

TEST(ScreenLines, AShownPromptIsWrittenAtOnceAndTheCommandAfterIt) {
    // The second argument says whether the command is written out, as opposed to being left to the
    // terminal's echo.
    ScreenLines lines(ScreenLines::PromptRow::shown, true);
    // The screen starts on a new line, and the prompt ends with a space and no newline, which
    // leaves its line open for the command.
    EXPECT_EQ(lines.text_for(turn), "\nRoom text\n> ");
    EXPECT_TRUE(lines.prompt_open());
    // The typed letter is not written; the command finishes the prompt's line and closes it.
    EXPECT_EQ(lines.text_for({{ActionKind::say_character, "L"}, {ActionKind::command, "LOOK"}}), "LOOK\n");
    EXPECT_FALSE(lines.prompt_open());
    EXPECT_EQ(lines.text_for({{ActionKind::screen, "NORTH, SOUTH, OR WEST"}, {ActionKind::more_rows, "PRESS ANY KEY..."}}),
              "\nNORTH, SOUTH, OR WEST\nPRESS ANY KEY...\n");
}

TEST(ScreenLines, WhereTheTerminalEchoesTheCommandIsNotWrittenAgain) {
    ScreenLines lines(ScreenLines::PromptRow::shown, false);
    EXPECT_EQ(lines.text_for(turn), "\nRoom text\n> ");
    // Here the terminal has already echoed the command, so nothing is written, yet the prompt is
    // still closed.
    EXPECT_EQ(lines.text_for({{ActionKind::command, "LOOK"}}), "");
    EXPECT_FALSE(lines.prompt_open());
    EXPECT_EQ(lines.text_for({{ActionKind::screen, "Next"}}), "\nNext\n");
}

TEST(ScreenLines, ACommandWithNoShownPromptOpenIsNotWritten) {
    ScreenLines lines(ScreenLines::PromptRow::shown, true);
    lines.text_for(turn);
    EXPECT_EQ(lines.text_for({{ActionKind::command, "QUIT"}}), "QUIT\n");
    // END waits under the last turn screen, its clock still drawn: its key looks like a command.
    EXPECT_EQ(lines.text_for({{ActionKind::command, ""}}), "");
    ScreenLines held(ScreenLines::PromptRow::held);
    // A held prompt is written only together with its command.
    EXPECT_EQ(held.text_for({{ActionKind::command, "LOOK"}}), "> LOOK\n") << "the transcript records every command";
}

TEST(ScreenLines, AScreenWithoutACommandEndsThePromptsLine) {
    ScreenLines lines(ScreenLines::PromptRow::shown, true);
    lines.text_for(turn);
    // The open prompt's line is ended first, then the screen adds its own leading newline, which
    // gives two newlines.
    EXPECT_EQ(lines.text_for({{ActionKind::screen, "Too late"}, {ActionKind::more_rows, "Press any key"}}),
              "\n\nToo late\nPress any key\n");
    lines.text_for(turn);
    // A more-rows action arriving alone also ends the open prompt's line first.
    EXPECT_EQ(lines.text_for({{ActionKind::more_rows, "added"}}), "\nadded\n");
}

TEST(ScreenLines, ThePromptAgainOnlyWhereNoneIsOpen) {
    ScreenLines lines(ScreenLines::PromptRow::shown, true);
    EXPECT_EQ(lines.prompt_again(), "") << "no prompt seen yet";
    lines.text_for(turn);
    EXPECT_EQ(lines.prompt_again(), "") << "the prompt is open";
    lines.text_for({{ActionKind::command, ""}});
    // An empty command closed the prompt, so it can be written again, and it is open once more.
    EXPECT_EQ(lines.prompt_again(), "> ");
    EXPECT_TRUE(lines.prompt_open());
    EXPECT_EQ(lines.close_prompt(), "\n");
    // A second close finds no open prompt and writes nothing.
    EXPECT_EQ(lines.close_prompt(), "");
    ScreenLines held(ScreenLines::PromptRow::held);
    held.text_for(turn);
    EXPECT_EQ(held.prompt_again(), "") << "a held prompt is never written ahead of its command";
}

// Two turn screens of one game (a title box, the compass, the help line, the room) and a reply.
const std::string room_a = "  /Title\\\n\n*-* W +   *-*\n\n\nHelp line.\n\nRoom A.";
const std::string room_b = "  /Title\\\n\n*-*   + E *-*\n\n\nHelp line.\n\nRoom B.";
// The walk repeats room_b after HELP, so the reading form has nothing new to say for that screen.
const std::vector<std::vector<Action>> walk = {
    {{ActionKind::screen, room_a}, {ActionKind::prompt, ">"}, {ActionKind::say, "not written"}},
    {{ActionKind::command, "WEST"}},
    {{ActionKind::screen, room_b}, {ActionKind::prompt, ">"}},
    {{ActionKind::command, "HELP"}},
    {{ActionKind::screen, "HELP  ----  TEXT"}, {ActionKind::cue, key_cue}},
    {{ActionKind::screen, room_b}, {ActionKind::prompt, ">"}, {ActionKind::cue, prompt_cue}},
};

// The reading form reduces the title box to words, gives the compass as exits, leaves out on the
// next turn what was already read, and writes the dashes of HELP as spaces.
TEST(ScreenLines, TheReadingFormWritesWhatIsNewToTheReader) {
    ScreenLines lines(ScreenLines::PromptRow::shown, true, ScreenLines::Form::reading);
    const std::vector<std::string> written = {
        "\nTitle\nExits: west.\n\nHelp line.\n\nRoom A.\n> ",
        "WEST\n",
        "\nExits: east.\n\nRoom B.\n> ",
        "HELP\n",
        "\nHELP    TEXT\n",
        "Prompt.\n> ",
    };
    for (size_t i = 0; i < walk.size(); ++i) EXPECT_EQ(lines.text_for(walk[i]), written[i]) << i;
}

// The record writes every screen whole and each command after its held prompt.
TEST(ScreenLines, TheRecordKeepsEveryScreenWhole) {
    ScreenLines lines(ScreenLines::PromptRow::held);
    const std::vector<std::string> written = {
        "\n" + room_a + "\n", "> WEST\n", "\n" + room_b + "\n", "> HELP\n", "\nHELP  ----  TEXT\n", "\n" + room_b + "\n",
    };
    for (size_t i = 0; i < walk.size(); ++i) EXPECT_EQ(lines.text_for(walk[i]), written[i]) << i;
}

}  // namespace
}  // namespace speech
