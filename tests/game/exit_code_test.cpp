// The whole process, headless, from start-up to the exit code: the runtime's threads run as in
// the executable, the game is played to an ending and END's key, and the display thread's
// shutdown ends the process with code 0.
#include "scripted_game.h"
#include "support/headless_process.h"

namespace game_test {
namespace {

using ExitCode = test_support::HeadlessProcess;

TEST_F(ExitCode, TheShortestWinEndsTheProcessWithCode0) {
    EXPECT_EXIT(
        {
            Script script = introduction();
            script.command("WEST").command("PRESENT EVIDENCE").any_key().any_key().end_key();
            ScriptedGame(std::move(script)).run_whole_process();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ExitCode, AWrongAccusationEndsTheProcessWithCode0) {
    EXPECT_EXIT(
        {
            Script script = introduction();
            script.command("N").command("E").command("E").command("N").command("PRESENT EVIDENCE").any_key().end_key();
            ScriptedGame(std::move(script)).run_whole_process();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ExitCode, AScriptThatGoesWrongIsSeen) {
    EXPECT_EXIT(
        {
            Script script = introduction();
            script.command("WEST").any_key();  // moving shows no reply screen
            ScriptedGame(std::move(script)).run_whole_process();
        },
        ::testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace game_test
