// The command line typed under the clock: one key code a frame, capitals and spaces only, Backspace,
// lines too long for the prompt row, and keys pressed before the entry began.
#include <string>
#include <vector>

#include "screen_layout.h"

namespace game_test {
namespace {

constexpr int32_t backspace = 8;
constexpr int32_t f1 = 15104;
constexpr int32_t cursor_up = 18432;

// Several frames with nothing to do but show the line.
void frames(Script& script, int count) {
    for (int i = 0; i < count; ++i) script.add(Moment::frame, "", nullptr);
}

TEST(TimedEntry, KeepsCapitalsAndSpacesAndTakesBackspaceOneCodeAFrame) {
    Script script = introduction();
    script.add(Moment::entry, "", [] {
        tap(backspace);  // on the empty line: nothing
        type_keys("lo?x");
        tap(backspace);
        tap(f1);
        tap(cursor_up);
        type_keys("o1k.");
    });
    frames(script, 2);  // the backspace on the empty line, and its release
    script.add(Moment::frame, "after the first backspace", nullptr);
    frames(script, 30);
    script.add(Moment::frame, "typed", [] { tap(13); });
    script.any_key("reply");
    script.command("Q").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");

    // Room 1 with the photo line: the prompt stands on row 22.
    EXPECT_EQ(game.screen("after the first backspace").row(22), ">");
    EXPECT_EQ(game.screen("typed").row(22), "> LOOK");
    EXPECT_EQ(game.screen("reply").row(1), "NORTH, SOUTH, OR WEST") << "the line returned was LOOK";
}

// Both ends of both letter ranges: small letters, to the last one, are typed as capitals.
TEST(TimedEntry, TakesEveryLetterToTheEndsOfTheRange) {
    Script script = introduction();
    script.add(Moment::entry, "", [] { type_keys("aAzZ"); });
    frames(script, 12);  // four presses and their releases, one a frame
    script.add(Moment::frame, "typed", [] { tap(backspace); });
    frames(script, 2);
    script.add(Moment::frame, "one taken back", [] { tap(13); });
    script.command("Q").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");
    EXPECT_EQ(game.screen("typed").row(22), "> AAZZ");
    EXPECT_EQ(game.screen("one taken back").row(22), "> AAZ");
}

TEST(TimedEntry, APressBetweenFramesShowsInTheFrameAfterItIsRead) {
    Script script = introduction();
    script.add(Moment::entry, "", [] { tap('A'); });
    script.add(Moment::frame, "A read", nullptr);  // the frame that read A was drawn before it
    script.add(Moment::frame, "A shown", nullptr);
    script.add(Moment::frame, "", [] { type_line(""); });
    script.command("Q").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");
    EXPECT_EQ(game.screen("A read").row(22), ">");
    EXPECT_EQ(game.screen("A shown").row(22), "> A");
}

TEST(TimedEntry, ALongLineWrapsOverTheRowsBelowThePrompt) {
    const std::string line(100, 'A');
    Script script = introduction();
    script.add(Moment::entry, "", [line] { type_keys(line); });
    frames(script, 205);
    script.add(Moment::frame, "long line", [] {
        for (int i = 0; i < 99; ++i) tap(backspace);
    });
    frames(script, 200);
    script.add(Moment::frame, "one left", [] { tap(13); });
    script.command("Q", "next turn").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "") << "a line of A's matches nothing";

    // PRINT of a string that does not fit behind the prompt (row 22) starts it on row 23; it
    // fills row 23 and 20 cells of row 24, and its line end leaves the print region (rows 1 to
    // 24), which scrolls that region up one row for the rest of the frame.
    const Screen& wrapped = game.screen("long line");
    EXPECT_EQ(wrapped.rows_between(21, 24), (std::vector<std::string>{">", std::string(80, 'A'), std::string(20, 'A'), ""}));
    const Screen& shortened = game.screen("one left");
    EXPECT_EQ(shortened.row(22), "> A");
    EXPECT_EQ(shortened.rows_between(23, 24), (std::vector<std::string>{"", ""}))
        << "the snapshot restores the rows the line had covered";
    EXPECT_EQ(game.screen("next turn").row(22), ">");
}

TEST(TimedEntry, KeysPressedBeforeTheEntryAreNotPartOfTheLine) {
    Script script = introduction();
    script.command("LOOK");
    // The key that ends the reply, and one more, both still in the _KEYHIT queue.
    script.add(Moment::key_wait, "", [] {
        tap('Q');
        tap('X');
    });
    script.command("LOOK");
    script.any_key("second look");
    script.command("Q").end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "") << "the early keys would have made the line QXLOOK";
    EXPECT_EQ(game.screen("second look").row(1), "NORTH, SOUTH, OR WEST");
}

}  // namespace
}  // namespace game_test
