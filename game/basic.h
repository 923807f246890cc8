#pragma once
// The game's statements under their BASIC names, so that each line of the game reads like the line
// of the program it is: LOCATE 2, 32 is LOCATE(2, 32), INKEY$ is INKEY$(), _KEYHIT is KEYHIT().
// Numbers given where BASIC wants an integer are rounded to the nearest, ties to even, as BASIC
// converts them.
//
// Flow between the numbered lines of one routine: GOTO and the GOSUB return stack, whose return
// points are the labels return_point_0, return_point_1 ... of the routine, listed by the routine
// in RETURN_POINTS.
#include <cmath>
#include <cstdint>

#include "runtime/console/console_statements.h"
#include "runtime/console/display_statements.h"
#include "runtime/console/print_statement.h"
#include "runtime/console/print_using_statement.h"
#include "runtime/core/errors.h"
#include "runtime/core/gosub.h"
#include "runtime/input/key_readers.h"
#include "runtime/input/timing.h"
#include "runtime/program/program_end.h"
#include "runtime/program/statement.h"
#include "runtime/strings/basic_strings.h"

namespace game::basic {

using rt::PRINT;
using rt::semicolon;
using rt::StringValue;
using rt::StringVariable;
using rt::INSTR;
using rt::LEFT$;
using rt::LEN;
using rt::LTRIM$;
using rt::RTRIM$;
using rt::SPACE$;
using rt::STRING$;
using rt::CHR$;
using rt::UCASE$;

// BASIC's conversion of a number to a long integer: rounded to the nearest, ties to even; outside
// the long range error 6 "Overflow" and 0.
inline int32_t CLNG(double value) {
    const double whole = std::nearbyint(value);
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) {
        rt::raise_error(6);
        return 0;
    }
    return static_cast<int32_t>(whole);
}

inline void CLS() { rt::cls(0, 0, 0); }
inline void COLOR(double foreground, double background) { rt::color(CLNG(foreground), CLNG(background), 0, 3); }
inline void LOCATE(double row, double column) { rt::locate(CLNG(row), CLNG(column), 0, 0, 0, 3); }
inline int32_t CSRLIN() { return rt::csrlin(); }
inline int32_t POS(int32_t dummy) { return rt::pos(dummy); }
inline void PCOPY(int32_t source, int32_t destination) { rt::pcopy(source, destination); }

inline StringValue INKEY$() { return StringValue(rt::inkey()); }
inline int32_t KEYHIT() { return rt::keyhit(); }
inline double TIMER(double accuracy) { return rt::timer(accuracy, 1); }
inline void LIMIT(double frames_per_second) { rt::limit(frames_per_second); }
inline void DISPLAY() { rt::display_statement(); }
inline void AUTODISPLAY() { rt::autodisplay_statement(); }
[[noreturn]] inline void END() { rt::program_end(); }

// PRINT USING format; a; b with two numbers, ending the line.
inline void PRINT_USING(StringValue format, float a, float b) {
    rt::PrintUsing(format.descriptor()).single(a).single(b).print(true);
}

// The integer-division operator a \ b: both operands converted to long integers (rounded, ties to
// even), then divided with the quotient truncated toward zero; a zero divisor raises error 11
// "Division by zero" and gives 0.
inline int32_t IDIV(double a, double b) {
    const int64_t x = CLNG(a);
    const int64_t y = CLNG(b);
    if (rt::error_pending()) return 0;
    if (y == 0) {
        rt::raise_error(11);
        return 0;
    }
    return static_cast<int32_t>(x / y);
}

}  // namespace game::basic

// GOTO label, as a statement of its own line.
#define GOTO(line, label)            \
    do {                             \
        ::rt::end_statement(line);   \
        goto label;                  \
    } while (0)

// GOSUB label: the return point's index goes on the return stack, and the return lands on the
// label return_point_<point> right behind the jump.
#define GOSUB(line, label, point)              \
    LINE(line, ::rt::gosub_push(point));       \
    goto label;                                \
    return_point_##point:

// RETURN: back to the return point on top of the stack. An empty stack raises error 3 and, once
// the error is dealt with, the program goes on with the next line.
#define RETURN(line)                                                           \
    do {                                                                       \
        const int64_t point_ = ::rt::gosub_pop(return_point_count);            \
        ::rt::end_statement(line);                                             \
        switch (point_) { RETURN_POINTS }                                      \
    } while (0)

// EXIT FUNCTION: the function's result variable goes to the caller as a temporary.
#define EXIT_FUNCTION(line, result)         \
    do {                                    \
        ::rt::end_statement(line);          \
        return (result).return_value();     \
    } while (0)
