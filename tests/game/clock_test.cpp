// The countdown at row 2, column 32: PRINT USING " ###:##.###" with the minutes from the
// integer-division operator (the remaining seconds rounded half to even, then divided by 60) and
// the rest in single precision. The script moves the game's clock to chosen distances from the
// deadline and reads the next frame.
#include <string>

#include "screen_layout.h"

namespace game_test {
namespace {

struct ClockCase {
    const char* label;
    int64_t before_deadline_ms;
    const char* shown;  // columns 32 to 42 of row 2
};

// In the order of the game, each later than the one before by more than two frames. Whole seconds
// are rounded to nearest before the division, never cut.
const ClockCase clock_cases[] = {
    {"a quarter second into the game", 1'799'750, "  30:-0.250"},
    {"half a second in", 1'799'500, "  30:-0.500"},
    {"six tenths of a second in", 1'799'400, "  29:59.400"},
    {"119.5 seconds left", 119'500, "   2:-0.500"},
    {"a minute and a half left", 90'000, "   1:30.000"},
    {"59.6 seconds left", 59'600, "   1:-0.400"},
    {"the last frame", 1, "   0: 0.001"},
};

TEST(Clock, ShowsMinutesAndSecondsOfTheTimeLeft) {
    // The clock starts on a whole second, so that half seconds left are exact and round to even.
    Script script;
    script.any_key().any_key();
    script.add(Moment::key_wait, "", [] {
        auto& time = dynamic_cast<ScriptedTime&>(rt::time_source());
        time.now_ms = (time.now_ms / 1000 + 1) * 1000;
        tap(' ');
    });
    script.add(Moment::frame, "", nullptr);  // the entry's first frame has been drawn
    for (const ClockCase& c : clock_cases) {
        const int64_t before = c.before_deadline_ms;
        script.add(Moment::frame, "", [before] { clock_to_deadline(-before); });
        script.add(Moment::frame, c.label, nullptr);
    }
    script.end_key("time out");  // the frame after the last one runs out of time by itself
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");

    for (const ClockCase& c : clock_cases) {
        const Screen& screen = game.screen(c.label);
        EXPECT_EQ(screen.row(2), std::string(31, ' ') + c.shown) << c.label;
        EXPECT_EQ(screen.row(1), "") << c.label;
        EXPECT_EQ(screen.row(3), "") << c.label << ": the clock's line end leaves row 3 alone";
    }
    EXPECT_EQ(game.screen("time out").row(1), "It's too late, you weren't able to solve Marrowgate murder.");
}

// The process clock reading at a time of day (milliseconds since midnight) of the scripted day.
uint32_t clock_at(int64_t time_of_day_ms) {
    return static_cast<uint32_t>(time_of_day_ms - day_start_ms);
}

// A case begun at 23:50 runs on across midnight: the 30 minutes end at 00:20.
TEST(Clock, CountsOnAcrossMidnight) {
    constexpr int64_t hour_ms = 3'600'000, minute_ms = 60'000;
    Script script;
    script.any_key().any_key();
    script.add(Moment::key_wait, "", [] {
        dynamic_cast<ScriptedTime&>(rt::time_source()).now_ms = clock_at(23 * hour_ms + 50 * minute_ms);
        tap(' ');
    });
    script.add(Moment::frame, "", nullptr);
    const struct {
        const char* label;
        int64_t time_of_day_ms;
        const char* shown;
    } moments[] = {
        {"23:59:59", 23 * hour_ms + 59 * minute_ms + 59'000, "  20: 1.000"},
        {"midnight", 0, "  20: 0.000"},
        {"00:00:01", 1'000, "  19:59.000"},
        {"00:19:59.999", 20 * minute_ms - 1, "   0: 0.001"},
    };
    for (const auto& m : moments) {
        const int64_t at = m.time_of_day_ms;
        script.add(Moment::frame, "", [at] { dynamic_cast<ScriptedTime&>(rt::time_source()).now_ms = clock_at(at); });
        script.add(Moment::frame, m.label, nullptr);
    }
    script.end_key("time out");
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");
    for (const auto& m : moments) EXPECT_EQ(game.screen(m.label).row(2), std::string(31, ' ') + m.shown) << m.label;
    EXPECT_EQ(game.screen("time out").row(1), "It's too late, you weren't able to solve Marrowgate murder.")
        << "the case is lost 30 minutes after it began, past midnight";
}

// The deadline's clock reading for a case begun at 00:04 on the clock's second day: half an hour
// on, not on the day the clock started.
TEST(Clock, ACaseBegunOnTheNextDayHasItsDeadlineHalfAnHourOn) {
    constexpr int64_t day_ms = 86'400'000, minute_ms = 60'000;
    constexpr int64_t case_start_ms = day_ms + 4 * minute_ms;
    int64_t deadline_reading = 0;
    Script script;
    script.any_key().any_key();
    script.add(Moment::key_wait, "", [] {
        dynamic_cast<ScriptedTime&>(rt::time_source()).now_ms = clock_at(case_start_ms);
        tap(' ');
    });
    script.add(Moment::entry, "", [&deadline_reading] {
        deadline_reading = deadline_clock_ms();
        type_line("Q");
    });
    script.end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");
    EXPECT_EQ(deadline_reading, int64_t{clock_at(case_start_ms)} + 30 * minute_ms);
}

// With no time left the frame that finds it shows the ending: a clock of zero is never shown.
TEST(Clock, NoTimeLeftEndsTheCaseInThatFrame) {
    Script script;
    script.any_key().any_key().any_key();
    script.add(Moment::frame, "", nullptr);
    script.add(Moment::frame, "", [] { clock_to_deadline(0); });
    script.end_key("time out").no_frame_before();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");
    EXPECT_EQ(game.screen("time out").row(1), "It's too late, you weren't able to solve Marrowgate murder.");
}

TEST(Clock, TheIntroductionIsNotCounted) {
    Script script;
    script.add(Moment::key_wait, "", [] {
        dynamic_cast<ScriptedTime&>(rt::time_source()).now_ms += 20 * 60 * 1000;  // twenty minutes reading
        tap(' ');
    });
    script.any_key().any_key();
    script.add(Moment::frame, "", nullptr);
    script.add(Moment::frame, "first frame", nullptr);
    script.add(Moment::frame, "", [] { type_line("QUIT"); }).end_key();
    ScriptedGame game(std::move(script));
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.stopped_because(), "");
    // The first frame is drawn when the clock starts, the second 1/30 s later at most.
    const std::string clock = game.screen("first frame").row(2);
    ASSERT_EQ(clock.size(), 42u) << clock;
    EXPECT_EQ(clock.substr(31, 6), "  30:-") << clock;
}

}  // namespace
}  // namespace game_test
