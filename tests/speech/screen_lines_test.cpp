// Screens and commands as lines: the prompt shown at once for a player to type after, with the
// command written after it or left to the terminal's echo. The held prompt is the transcript's,
// tested through the transcript.
#include <gtest/gtest.h>

#include "speech/screen_lines.h"

namespace speech {
namespace {

const std::vector<Action> turn = {{ActionKind::say, "not written"},
                                  {ActionKind::screen, "Room text"},
                                  {ActionKind::prompt, ">"}};

TEST(ScreenLines, AShownPromptIsWrittenAtOnceAndTheCommandAfterIt) {
    ScreenLines lines(ScreenLines::PromptRow::shown, true);
    EXPECT_EQ(lines.text_for(turn), "\nRoom text\n> ");
    EXPECT_TRUE(lines.prompt_open());
    EXPECT_EQ(lines.text_for({{ActionKind::say_character, "L"}, {ActionKind::command, "LOOK"}}), "LOOK\n");
    EXPECT_FALSE(lines.prompt_open());
    EXPECT_EQ(lines.text_for({{ActionKind::screen, "NORTH, SOUTH, OR WEST"}, {ActionKind::more_rows, "PRESS ANY KEY..."}}),
              "\nNORTH, SOUTH, OR WEST\nPRESS ANY KEY...\n");
}

TEST(ScreenLines, WhereTheTerminalEchoesTheCommandIsNotWrittenAgain) {
    ScreenLines lines(ScreenLines::PromptRow::shown, false);
    EXPECT_EQ(lines.text_for(turn), "\nRoom text\n> ");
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
    EXPECT_EQ(held.text_for({{ActionKind::command, "LOOK"}}), "> LOOK\n") << "the transcript records every command";
}

TEST(ScreenLines, AScreenWithoutACommandEndsThePromptsLine) {
    ScreenLines lines(ScreenLines::PromptRow::shown, true);
    lines.text_for(turn);
    EXPECT_EQ(lines.text_for({{ActionKind::screen, "Too late"}, {ActionKind::more_rows, "Press any key"}}),
              "\n\nToo late\nPress any key\n");
    lines.text_for(turn);
    EXPECT_EQ(lines.text_for({{ActionKind::more_rows, "added"}}), "\nadded\n");
}

TEST(ScreenLines, ThePromptAgainOnlyWhereNoneIsOpen) {
    ScreenLines lines(ScreenLines::PromptRow::shown, true);
    EXPECT_EQ(lines.prompt_again(), "") << "no prompt seen yet";
    lines.text_for(turn);
    EXPECT_EQ(lines.prompt_again(), "") << "the prompt is open";
    lines.text_for({{ActionKind::command, ""}});
    EXPECT_EQ(lines.prompt_again(), "> ");
    EXPECT_TRUE(lines.prompt_open());
    EXPECT_EQ(lines.close_prompt(), "\n");
    EXPECT_EQ(lines.close_prompt(), "");
    ScreenLines held(ScreenLines::PromptRow::held);
    held.text_for(turn);
    EXPECT_EQ(held.prompt_again(), "") << "a held prompt is never written ahead of its command";
}

}  // namespace
}  // namespace speech
