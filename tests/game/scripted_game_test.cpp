// The script's own watch over the game: a game that misses a key the script gave it is stopped as
// soon as it runs on past what the script waits for, with the reason, instead of running out its
// clock or the test's time.
#include "scripted_game.h"

namespace game_test {
namespace {

TEST(ScriptedGame, AGameThatLostAKeyIsStoppedWithTheReason) {
    Script script = introduction();
    // The Enter of this line is lost: the entry never returns, and the reply never comes.
    script.add(Moment::entry, "", [] { type_keys("LOOK"); });
    script.any_key("reply");
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play()) << "the script stops the game itself";
    EXPECT_EQ(game.stopped_because(),
              "the game drew 300 frames without reaching the key wait (reply): a key it was given was lost");
    EXPECT_EQ(game.steps_left(), 1u);
}

}  // namespace
}  // namespace game_test
