// The timed command entry: a line editor on single key codes that redraws the turn screen from
// a snapshot in every frame, so that the clock keeps running while the player types and no half
// drawn frame is ever shown. The numbers are the program's lines: the FUNCTION line is 584, END
// FUNCTION 623, and the lines that only shape the loops (DO, END IF, LOOP) keep theirs in comments.
#include "game/timed_command_entry.h"

#include "game/basic.h"
#include "game/main_state.h"

namespace game {

using namespace basic;

StringValue timed_command_entry() {
    rt::RoutineFrame frame;
    float prompt_col = 0;
    float prompt_row = 0;
    float key = 0;
    StringVariable typed;
    double remaining = 0;
    double time_of_day = 0;
    float clock_minutes = 0;
    float clock_seconds = 0;
    StringVariable result;
    const double& deadline = main_state->deadline;
    const double clock_start = deadline - main_state->time_allowed;
    LINE(585, prompt_col = POS(0));
    LINE(586, prompt_row = CSRLIN());
    LINE(587, PCOPY(0, 1));
    do {  // 588 DO
        LINE(589, key = KEYHIT());
        LINE(590, INKEY$());  // read and thrown away
    } while (!CONDITION(591, key == 0 && INKEY$() == ""));
    do {  // 592 DO
        LINE(593, LIMIT(30));
        LINE(594, PCOPY(1, 0));
        LINE(595, LOCATE(prompt_row, prompt_col));
        LINE(596, PRINT(typed));
        LINE(597, key = KEYHIT());
        if (CONDITION(598, key == 8)) {
            LINE(599, typed = LEFT$(typed, LEN(typed) - 1));
        } else if (CONDITION(600, (key >= 65 && key <= 90) || (key >= 97 && key <= 122) || key == 32)) {
            LINE(601, typed = UCASE$(typed + CHR$(CLNG(key))));
        }  // 602 END IF
        // TIMER starts again at 0 at midnight. A time of day below the clock's start (by more than
        // the rounding of deadline - time allowed) has passed midnight and counts on from 86400, so
        // that the countdown runs on across midnight instead of jumping back by a day.
        LINE(603, time_of_day = TIMER(.001); if (time_of_day < clock_start - 1) time_of_day += 86400;
                  remaining = deadline - time_of_day);
        LINE(604, clock_minutes = IDIV(remaining, 60));
        LINE(605, clock_seconds = remaining - clock_minutes * 60);
        LINE(606, LOCATE(2, 32));
        LINE(607, PRINT_USING(" ###:##.###", clock_minutes, clock_seconds));
        if (CONDITION(608, remaining <= 0)) {
            LINE(609, CLS());
            LINE(610, PRINT("It's too late, you weren't able to solve Marrowgate murder."));
            LINE(611, PRINT("Her spirit is left without rest, and whoever did this walks free."));
            LINE(612, PRINT("You go back to your office a tired and broken man."));
            LINE(613, DISPLAY());
            LINE(614, END());
        }  // 615 END IF
        LINE(616, DISPLAY());
        if (CONDITION(617, key == 13)) {
            LINE(618, result = typed);
            LINE(619, AUTODISPLAY());
            EXIT_FUNCTION(620, result);
        }  // 621 END IF
    } while (true);  // 622 LOOP
}

}  // namespace game
