/*
 * StatementMachine keeps a stack of frames whose variables each pair a runtime string with a
 * std::string model, plus two fixed-length strings made at construction. step picks one statement
 * kind and builds its values through expression, leaf and concat, each checking its own result at
 * once, and the reference namespace supplies every expected text or number. end_statement then
 * releases the temporaries, settles the expected-error flag and calls check. Literal bytes are
 * copied into literals_ and literal_originals_ so check can see whether the runtime wrote into
 * them; both are cleared only after that check. The first failure sticks in problem_, so later
 * step calls only empty over-long variables and return it again.
 */
#pragma once
// Random statements on strings against a std::string model: assignments from literals, variables
// and temporaries, concatenations, every string function, the statements writing in place, frees,
// routine entry and exit, and the release at each statement's end. After every statement each
// variable must equal its model and the storage's invariants must hold. The choices come from a
// seeded generator (the model test) or from the fuzzer's bytes (the fuzz target). No gtest here:
// a problem comes back as text.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/errors.h"
#include "runtime/strings/binary_strings.h"
#include "runtime/strings/routine_frame.h"
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_overwrite.h"
#include "runtime/strings/string_storage.h"
#include "runtime/strings/string_storage_view.h"
#include "support/choices.h"
#include "string_storage_checks.h"

namespace string_model {

using test_support::ByteChoices;
using test_support::Choices;
using test_support::RandomChoices;

// The reference behaviour, written from the rules of each function on std::string.
namespace reference {

// Only ASCII a to z move, by 32; bytes such as '{', '`' or 0xE9 stay, so "a{" becomes "A{".
inline std::string ucase(std::string s) {
    for (char& c : s) if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}
// Only ASCII A to Z move, by 32; '@' and '[' sit just outside that range and stay.
inline std::string lcase(std::string s) {
    for (char& c : s) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}
// Only the space byte counts as blank: tabs and zero bytes are kept, and an all-space or empty
// text gives empty.
inline std::string ltrim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}
// last + 1 is the count to keep: for "ab  " last is 1, so the result is substr(0, 2) = "ab".
inline std::string rtrim(const std::string& s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}
// Pins n into [0, length]: n = -1 gives 0, and n = INT32_MAX with length 5 gives 5.
inline int64_t clamp(int64_t n, int64_t length) { return std::max<int64_t>(0, std::min(n, length)); }
inline std::string left(const std::string& s, int32_t n) { return s.substr(0, clamp(n, s.size())); }
// The start is the size minus the clamped count: "hello" with n = 2 gives substr(3) = "lo", and
// any n past the length keeps the whole text.
inline std::string right(const std::string& s, int32_t n) {
    return s.substr(s.size() - clamp(n, s.size()));
}
// Positions are 1-based. With a count, a start at or below zero uses up part of the count: start
// -1 and n 4 become start 1 and n 2. Without a count, any start below 1 acts as 1.
inline std::string mid(const std::string& s, int64_t start, int64_t n, bool has_n) {
    const auto length = static_cast<int64_t>(s.size());
    if (has_n) {
        if (start <= 0) {
            n -= 1 - start;
            start = 1;
        }
        if (n <= 0 || start > length) return {};
        // The count is cut to what remains from start: "hello", start 4, n 9 gives substr(3, 2) =
        // "lo".
        return s.substr(start - 1, std::min(n, length - start + 1));
    }
    if (start <= 0) start = 1;
    return start > length ? std::string() : s.substr(start - 1);
}
// 0 means not found. An empty s gives 0 even for an empty t; a start at or below zero gives 0 for
// an empty t and otherwise acts as 1; an empty t inside range is found at start. "abcab", t "ab",
// start 2 searches from index 1 and returns 4.
inline int32_t instr(int64_t start, const std::string& s, const std::string& t) {
    if (s.empty()) return 0;
    if (start <= 0) {
        if (t.empty()) return 0;
        start = 1;
    }
    if (start > static_cast<int64_t>(s.size())) return 0;
    if (t.empty()) return static_cast<int32_t>(start);
    const size_t found = s.find(t, start - 1);
    return found == std::string::npos ? 0 : static_cast<int32_t>(found + 1);
}
// The statement overwrites in place and never changes dest's length. Without a count the whole
// source is offered; a start below 1 skips 1 - start source bytes. dest "hello", start 4, src
// "XYZ" gives count min(3, 2, 3) = 2 and "helXY".
inline void mid_statement(std::string& dest, int64_t start, int64_t n, bool has_n, const std::string& src) {
    if (!has_n) n = src.size();
    int64_t skipped = 0;
    if (start <= 0) {
        skipped = 1 - start;
        start = 1;
    }
    const auto length = static_cast<int64_t>(dest.size());
    if (n <= 0 || start > length) return;
    const int64_t count = std::min({n, length - start + 1, static_cast<int64_t>(src.size()) - skipped});
    if (count > 0) dest.replace(start - 1, count, src.substr(skipped, count));
}
// Cuts or pads with spaces to exactly length: "ab" in 4 gives "ab  ", "abcdef" in 4 gives "abcd".
inline std::string fixed(const std::string& src, size_t length) {
    std::string result = src.substr(0, std::min(src.size(), length));
    return result + std::string(length - result.size(), ' ');
}
// Right-justifies: "ab" in 4 gives "  ab"; a text as long or longer keeps its first length bytes.
inline std::string rset(const std::string& src, size_t length) {
    if (src.size() >= length) return src.substr(0, length);
    return std::string(length - src.size(), ' ') + src;
}

}  // namespace reference

// Takes exactly length bytes from data, zero bytes included, so no terminator is needed.
inline std::string text_of(const rt::RtString* s) {
    return std::string(reinterpret_cast<const char*>(s->data), static_cast<size_t>(s->length));
}

// At most 60 bytes are shown, with each byte outside 32..126 written as \x and two hex digits,
// e.g. 0xE9 as "\xe9"; a longer text gets "...(" plus its full size.
inline std::string shown(const std::string& s) {
    std::string out;
    for (unsigned char c : s.substr(0, 60)) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            const char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return s.size() > 60 ? out + "...(" + std::to_string(s.size()) + ")" : out;
}

// frames_ front is the main routine with the globals variables; back is the routine now running,
// and only its variables are picked.
class StatementMachine {
public:
    static constexpr int globals = 5;
    static constexpr int locals = 2;
    // Concatenations may grow a variable up to four times this before concat stops joining.
    static constexpr size_t long_string = 400'000;  // longer variables are emptied before the next statement

    // Clearing the error record and pending event before init_string_storage keeps an earlier
    // run's state from counting against this one. Each fixed string points into its own zeroed
    // buffer of 0 to 11 bytes, so its model starts as that many zero bytes.
    explicit StatementMachine(Choices& choices) : choices_(choices) {
        rt::errors = {};
        rt::flags.event_pending = 0;
        rt::init_string_storage();
        frames_.push_back(std::make_unique<Frame>());
        frames_.back()->variables.resize(globals);
        for (int i = 0; i < 2; ++i) {
            Fixed& f = fixed_.emplace_back();
            f.length = choices_.below(12);
            f.bytes.assign(f.length, 0);
            f.s = rt::string_new_fixed(f.bytes.data(), static_cast<int32_t>(f.length));
            f.model.assign(f.length, '\0');
        }
    }

    // Routines left running are unwound innermost first, as their frames were taken.
    ~StatementMachine() {
        while (!frames_.empty()) frames_.pop_back();
    }

    // Copies would share the one Choices reference and the same runtime strings and frames.
    StatementMachine(const StatementMachine&) = delete;
    StatementMachine& operator=(const StatementMachine&) = delete;

    // The count of finished statements, also the number fail puts in front of a problem.
    uint64_t statements() const { return statements_; }

    // Runs one statement and checks everything after it; the first problem found, or empty.
    std::string step() {
        // Emptying runs before the problem check; the literal it assigns is a temporary released
        // at this statement's end.
        for (Variable& v : all_variables()) {
            if (v.model.size() > long_string) assign(v, value_of_literal(""));
        }
        if (!problem_.empty()) return problem_;
        // Kinds by share: 40 assignment, 8 fixed assignment, 8 MID$ statement, 6 LSET/RSET, 12
        // comparisons and queries, 4 binary forms, 4 dropped value, 4 free, 5 routine entry, 5
        // routine exit, 4 appending one character.
        const uint32_t kind = choices_.below(100);
        if (kind < 40) {
            Variable& v = pick_variable();
            assign(v, expression(3));
        } else if (kind < 48) {
            Fixed& f = fixed_[choices_.below(static_cast<uint32_t>(fixed_.size()))];
            const Value source = expression(2);
            // A bad CHR$ or STRING$ code leaves an error pending; the statement then does not
            // store, as in assign.
            if (!rt::error_pending()) {
                rt::string_assign(f.s, source.s);
                f.model = reference::fixed(source.model, f.length);
            }
        } else if (kind < 56) {
            mid_statement();
        } else if (kind < 62) {
            set_statement();
        } else if (kind < 74) {
            query(expression(2), expression(2));
        } else if (kind < 78) {
            binary_query(expression(2));
        } else if (kind < 82) {
            expression(3);  // a value computed and dropped: its temporaries go at the statement end
        } else if (kind < 86) {
            Variable& v = pick_variable();
            // The freed variable gets a new empty heap string, so check still counts one live
            // string per variable.
            rt::string_free(v.s);
            v.s = rt::string_new(0, false);
            v.model.clear();
        } else if (kind < 91) {
            // At most six frames: the main routine and five nested calls; leaving needs a routine
            // to be running.
            if (frames_.size() < 6) enter_routine();
        } else if (kind < 96) {
            if (frames_.size() > 1) leave_routine();
        } else {
            Variable& v = pick_variable();
            // concat reads the variable's current string and model before assign replaces them.
            assign(v, concat(Value{v.s, v.model}, character()));
        }
        end_statement();
        return problem_;
    }

private:
    // Each Variable makes its own empty runtime string on creation. Frames keep them in a deque so
    // addresses taken by result_target and all_variables stay valid while frames grow.
    struct Variable {
        rt::RtString* s = rt::string_new(0, false);
        std::string model;
    };
    // bytes is the buffer the runtime fixed string lives in; length never changes after
    // construction.
    struct Fixed {
        size_t length = 0;
        std::vector<uint8_t> bytes;
        rt::RtString* s = nullptr;
        std::string model;
    };
    // static_position is read after the RoutineFrame is made and before the routine's static
    // allocation, so leaving can check it came back.
    struct Frame {
        std::unique_ptr<rt::RoutineFrame> frame;  // none for the main routine
        uint8_t* static_position = nullptr;
        std::deque<Variable> variables;
        Variable* result_target = nullptr;  // the caller's variable that receives the result
        rt::RtString* pending_argument = nullptr;  // a caller temporary alive during the call
        std::string pending_model;
    };
    // s may be a variable's own string, a constant, a fixed string or a temporary; model is the
    // text it must hold.
    struct Value {
        rt::RtString* s;
        std::string model;
    };

    // Main frame first, innermost last; rebuilt on each call.
    std::vector<std::reference_wrapper<Variable>> all_variables() {
        std::vector<std::reference_wrapper<Variable>> all;
        for (auto& frame : frames_) {
            for (Variable& v : frame->variables) all.push_back(v);
        }
        return all;
    }

    Variable& pick_variable() {
        Frame& frame = *frames_.back();
        return frame.variables[choices_.below(static_cast<uint32_t>(frame.variables.size()))];
    }

    // Only the first failure is kept; statements_ counts finished statements, so the first
    // statement is numbered 0.
    void fail(const std::string& what) {
        if (problem_.empty()) problem_ = "statement " + std::to_string(statements_) + ": " + what;
    }

    void expect_text(const rt::RtString* s, const std::string& model, const char* what) {
        if (text_of(s) != model) fail(std::string(what) + " gave '" + shown(text_of(s)) + "', expected '" + shown(model) + "'");
    }

    void expect_number(int64_t actual, int64_t expected, const char* what) {
        if (actual != expected) {
            fail(std::string(what) + " gave " + std::to_string(actual) + ", expected " + std::to_string(expected));
        }
    }

    // raised means the call had to raise an error. Setting error_expected_ lets end_statement
    // accept the pending error; an error raised where none was expected is caught only there.
    void expect_error(bool raised, const char* what) {
        if (raised && !rt::error_pending()) fail(std::string(what) + " raised no error");
        if (raised) error_expected_ = true;
    }

    // Texts with the bytes that matter to the functions: spaces, letter edges, zeros, high bytes.
    std::string random_text() {
        // Three spaces make blanks common; the rest sit on or just past letter edges, plus zero,
        // tab and high bytes.
        static constexpr uint8_t alphabet[] = {' ', ' ', ' ', 'a', 'z', 'A', 'Z', 'm', '@', '[', '`', '{',
                                               0, '\t', 0x80, 0xFF, 0xE9, '0'};
        const uint32_t shape = choices_.below(10);
        // Shapes 0 and 1 give lengths 0 and 1, shapes 2 to 8 below 24, shape 9 below 700.
        const uint32_t length = shape < 2 ? shape : (shape < 9 ? choices_.below(24) : choices_.below(700));
        std::string text(length, ' ');
        for (char& c : text) {
            // One byte in four is any value from 0 to 255.
            c = static_cast<char>(choices_.one_in(4) ? choices_.below(256) : alphabet[choices_.below(sizeof alphabet)]);
        }
        return text;
    }

    // Edges around a length: the int32 extremes, -1, 0, 1, length - 1, length and length + 1, or a
    // value from -(length + 2) to length + 2.
    int32_t count_near(size_t length) {
        const auto n = static_cast<int64_t>(length);
        switch (choices_.below(10)) {
            case 0: return INT32_MIN;
            case 1: return -1;
            case 2: return 0;
            case 3: return 1;
            case 4: return static_cast<int32_t>(n - 1);
            case 5: return static_cast<int32_t>(n);
            case 6: return static_cast<int32_t>(n + 1);
            case 7: return INT32_MAX;
            case 8: return -static_cast<int32_t>(choices_.below(static_cast<uint32_t>(n) + 3));
            default: return static_cast<int32_t>(choices_.below(static_cast<uint32_t>(n) + 3));
        }
    }

    // The runtime gets a pointer into literals_; a deque keeps earlier elements in place on
    // emplace_back, so a statement's earlier literals stay valid. The copy in literal_originals_
    // lets check find writes into literal bytes.
    Value value_of_literal(const std::string& text) {
        literal_originals_.push_back(text);
        const std::string& kept = literals_.emplace_back(text);
        return {rt::string_from_literal(reinterpret_cast<const uint8_t*>(kept.data()), static_cast<int32_t>(kept.size())),
                text};
    }

    Value character() {
        // One in ten draws takes an edge near 255, such as 256, -1 or INT32_MIN; those must raise
        // an error and give an empty text.
        const int32_t code = choices_.one_in(10) ? count_near(255) : static_cast<int32_t>(choices_.below(256));
        const bool valid = code >= 0 && code <= 255;
        Value v{rt::string_chr(code), valid ? std::string(1, static_cast<char>(code)) : std::string()};
        expect_error(!valid, "CHR$");
        expect_text(v.s, v.model, "CHR$");
        return v;
    }

    Value leaf() {
        // Of 11 cases: 3 literals, 2 variables, 1 fixed string, 1 constant, 1 CHR$, 1
        // STRING$/SPACE$, 1 MK$, 1 concatenation. A variable's own string is returned, not a copy.
        switch (choices_.below(11)) {
            case 0:
            case 1:
            case 2: return value_of_literal(random_text());
            case 3:
            case 4: {
                Variable& v = pick_variable();
                return {v.s, v.model};
            }
            case 5: {
                const Fixed& f = fixed_[choices_.below(static_cast<uint32_t>(fixed_.size()))];
                return {f.s, f.model};
            }
            case 6: return choices_.one_in(2) ? Value{rt::empty_string_constant(), ""} : Value{rt::space_string_constant(), " "};
            case 7: return character();
            case 8: {
                // Every edge below zero, but no gigabyte strings: lengths stay under 400,000.
                const int32_t near = count_near(choices_.below(40));
                // INT32_MAX becomes 40, the only count here that would build a huge string.
                const int32_t n = choices_.one_in(50) ? static_cast<int32_t>(choices_.below(400'000))
                                                       : (near == INT32_MAX ? 40 : near);
                const bool by_code = choices_.one_in(2);
                const int32_t code = choices_.one_in(8) ? count_near(255) : static_cast<int32_t>(choices_.below(256));
                const bool valid = !by_code || (code >= 0 && code <= 255);
                // A negative count expects an empty text with no error; SPACE$ never expects an
                // error, and STRING$ only for a code outside 0..255.
                const size_t count = valid ? static_cast<size_t>(std::max(n, 0)) : 0;
                Value v{by_code ? rt::string_string(n, code) : rt::string_space(n),
                        std::string(count, by_code ? static_cast<char>(code) : ' ')};
                expect_error(!valid, "STRING$");
                expect_text(v.s, v.model, by_code ? "STRING$" : "SPACE$");
                return v;
            }
            case 9: {
                // Two 16-bit draws form a 32-bit number whose bytes are taken low first:
                // 0x12345678 gives 78 56 34 12 when wide, only 78 56 when narrow.
                const auto number = static_cast<uint32_t>(choices_.below(65'536) | (choices_.below(65'536) << 16));
                const bool wide = choices_.one_in(2);
                std::string bytes;
                for (int i = 0; i < (wide ? 4 : 2); ++i) bytes += static_cast<char>(number >> (8 * i));
                Value v{wide ? rt::string_mk(static_cast<int32_t>(number)) : rt::string_mk(static_cast<uint16_t>(number)),
                        bytes};
                expect_text(v.s, v.model, "MK$");
                return v;
            }
            default: {
                const Value a = expression(1);
                return concat(a, expression(1));
            }
        }
    }

    // Beyond 1,600,000 bytes in all, b is returned and the runtime is not called. Otherwise a + ""
    // must be a's own string and "" + b must be b's.
    Value concat(const Value& a, const Value& b) {
        if (a.model.size() + b.model.size() > 4 * long_string) return b;  // keeps memory bounded
        Value v{rt::string_concat(a.s, b.s), a.model + b.model};
        if (b.model.empty() && v.s != a.s) fail("a + empty is not a itself");
        if (a.model.empty() && !b.model.empty() && v.s != b.s) fail("empty + b is not b itself");
        expect_text(v.s, v.model, "+");
        return v;
    }

    // A function result: the own-able argument itself, or a new string leaving the argument alone.
    Value checked_result(const Value& argument, bool ownable, rt::RtString* result, std::string model, const char* what) {
        // An own-able argument must come back as the result. A result that is a non-own-able
        // argument passes only if its text already equals the result, as UCASE$ of "ABC" does.
        expect_text(result, model, what);
        if (ownable && result != argument.s) fail(std::string(what) + " did not keep its own-able argument");
        if (result == argument.s && !ownable && model != argument.model) fail(std::string(what) + " changed its argument in place");
        return {result, std::move(model)};
    }

    Value expression(int depth) {
        // depth bounds nesting; one in three stops early. Ownership is read before the function
        // runs, since the function may take the argument over.
        if (depth == 0 || choices_.one_in(3)) return leaf();
        const Value a = expression(depth - 1);
        const bool ownable = rt::is_ownable(a.s);
        switch (choices_.below(9)) {
            case 0: return checked_result(a, ownable, rt::string_ucase(a.s), reference::ucase(a.model), "UCASE$");
            case 1: return checked_result(a, ownable, rt::string_lcase(a.s), reference::lcase(a.model), "LCASE$");
            case 2: return checked_result(a, ownable, rt::string_ltrim(a.s), reference::ltrim(a.model), "LTRIM$");
            case 3: return checked_result(a, ownable, rt::string_rtrim(a.s), reference::rtrim(a.model), "RTRIM$");
            case 4: {
                const int32_t n = count_near(a.model.size());
                return checked_result(a, ownable, rt::string_left(a.s, n), reference::left(a.model, n), "LEFT$");
            }
            case 5: {
                const int32_t n = count_near(a.model.size());
                return checked_result(a, ownable, rt::string_right(a.s, n), reference::right(a.model, n), "RIGHT$");
            }
            case 6: {
                const int32_t start = count_near(a.model.size());
                const int32_t n = count_near(a.model.size());
                const bool has_n = choices_.one_in(2);
                return checked_result(a, ownable, rt::string_mid(a.s, start, n, has_n ? 1 : 0),
                                      reference::mid(a.model, start, n, has_n), "MID$");
            }
            // Cases 7 and 8 both join, so concatenation takes 2 of 9 chances.
            default: return concat(a, expression(depth - 1));
        }
    }

    // The model changes only when the runtime assignment is made, keeping the two in step.
    void assign(Variable& v, const Value& source) {
        if (rt::error_pending()) return;  // a failed statement does not apply its result
        rt::string_assign(v.s, source.s);
        v.model = source.model;
    }

    void mid_statement() {
        Variable& v = pick_variable();
        const Value source = expression(2);
        // The draws happen even when an error is pending, so the sequence of choices is the same
        // either way.
        const int32_t start = count_near(v.model.size());
        const int32_t n = count_near(source.model.size());
        const bool has_n = choices_.one_in(2);
        if (rt::error_pending()) return;
        rt::string_mid_statement(v.s, start, n, source.s, has_n ? 1 : 0);
        reference::mid_statement(v.model, start, n, has_n, source.model);
    }

    // A variable keeps its current length: "abc" after LSET "x" is "x  ", after RSET "x" is "  x";
    // a fixed string uses its own length.
    void set_statement() {
        const bool right = choices_.one_in(2);
        const bool into_fixed = choices_.one_in(2);
        const Value source = expression(2);
        if (rt::error_pending()) return;
        if (into_fixed) {
            Fixed& f = fixed_[choices_.below(static_cast<uint32_t>(fixed_.size()))];
            right ? rt::string_rset(f.s, source.s) : rt::string_lset(f.s, source.s);
            f.model = right ? reference::rset(source.model, f.length) : reference::fixed(source.model, f.length);
        } else {
            Variable& v = pick_variable();
            right ? rt::string_rset(v.s, source.s) : rt::string_lset(v.s, source.s);
            v.model = right ? reference::rset(source.model, v.model.size()) : reference::fixed(source.model, v.model.size());
        }
    }

    // The functions that read strings and give numbers.
    void query(const Value& a, const Value& b) {
        // Comparisons give -1 for true and 0 for false; INSTR without a start is checked as start
        // 1.
        const int32_t start = count_near(a.model.size());
        const bool has_start = choices_.one_in(2);
        expect_number(rt::string_instr(start, a.s, b.s, has_start ? 1 : 0),
                      reference::instr(has_start ? start : 1, a.model, b.model), "INSTR");
        const int order = a.model.compare(b.model);
        expect_number(rt::string_equal(a.s, b.s), order == 0 ? -1 : 0, "=");
        expect_number(rt::string_not_equal(a.s, b.s), order != 0 ? -1 : 0, "<>");
        expect_number(rt::string_less(a.s, b.s), order < 0 ? -1 : 0, "<");
        expect_number(rt::string_greater(a.s, b.s), order > 0 ? -1 : 0, ">");
        expect_number(rt::string_less_equal(a.s, b.s), order <= 0 ? -1 : 0, "<=");
        expect_number(rt::string_greater_equal(a.s, b.s), order >= 0 ? -1 : 0, ">=");
        expect_number(a.s->length, static_cast<int64_t>(a.model.size()), "LEN");
        const int32_t position = count_near(a.model.size());
        const bool inside = position >= 1 && static_cast<size_t>(position) <= a.model.size();
        // A position outside 1..LEN must raise an error and give 0.
        const int32_t asc = rt::string_asc(a.s, position, 1);
        expect_error(!inside, "ASC");
        expect_number(asc, inside ? static_cast<unsigned char>(a.model[position - 1]) : 0, "ASC");
        const bool long_enough = a.model.size() >= 2;
        // CVI takes the first two bytes low first as signed: bytes 01 80 give 0x8001 = -32767;
        // fewer than two bytes must raise an error and give 0.
        const int16_t cvi = rt::string_cv<int16_t>(a.s);
        expect_error(!long_enough, "CVI");
        expect_number(cvi, long_enough ? static_cast<int16_t>(static_cast<unsigned char>(a.model[0]) |
                                                              (static_cast<unsigned char>(a.model[1]) << 8))
                                       : 0,
                      "CVI");
    }

    // The model's first bytes as a little-endian number, if it has count of them.
    bool model_bytes(const std::string& model, size_t count, uint64_t& value) {
        if (model.size() < count) return false;
        value = 0;
        for (size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(model[i]);
        return true;
    }

    template <class T>
    void expect_cv(const Value& a, const char* what) {
        uint64_t bits = 0;
        const bool long_enough = model_bytes(a.model, sizeof(T), bits);
        const T value = rt::string_cv<T>(a.s);
        expect_error(!long_enough, what);
        T expected{};
        if (long_enough) std::memcpy(&expected, &bits, sizeof(T));
        if (std::memcmp(&value, &expected, sizeof(T)) != 0) fail(std::string(what) + " read the wrong bytes");
    }

    // The MK and CV forms beyond MKI$/MKL$/CVI: every width, bit fields, extended and MBF.
    void binary_query(const Value& a) {
        expect_cv<int8_t>(a, "CV byte");
        expect_cv<uint16_t>(a, "CV unsigned integer");
        expect_cv<int32_t>(a, "CVL");
        expect_cv<float>(a, "CVS");
        expect_cv<double>(a, "CVD");
        expect_cv<uint64_t>(a, "CV unsigned 64");

        // Usually 1 to 64 bits; one in eight draws takes an edge near 64, such as 0, 65 or -1,
        // which must raise an error.
        const int32_t bits = choices_.one_in(8) ? count_near(64) : static_cast<int32_t>(1 + choices_.below(64));
        const bool valid_bits = bits >= 1 && bits <= 64;
        uint64_t field = 0;
        // (bits + 7) / 8 bytes are read: 12 bits need 2 bytes, and mask is then 0xFFF.
        const bool long_enough = valid_bits && model_bytes(a.model, (bits + 7) / 8, field);
        const uint64_t mask = valid_bits && bits < 64 ? (uint64_t{1} << bits) - 1 : ~uint64_t{0};
        field &= mask;
        const uint64_t unsigned_field = rt::string_cv_unsigned_bits(a.s, bits);
        expect_error(!long_enough, "CV bit field");
        expect_number(static_cast<int64_t>(unsigned_field), static_cast<int64_t>(long_enough ? field : 0), "CV unsigned bits");
        // The top bit of the field sets the sign: 4 bits of 1010 extend to ...FFFA, which is -6.
        const bool negative = long_enough && (field >> (bits - 1) & 1);
        expect_number(rt::string_cv_bits(a.s, bits), static_cast<int64_t>(negative ? field | ~mask : field), "CV bits");
        std::string bytes;
        for (int i = 0; i < (valid_bits ? (bits + 7) / 8 : 0); ++i) bytes += static_cast<char>(field >> (8 * i));
        // MK gets the field with every bit above bits set, so those bits must be dropped: 12 bits
        // of 0xABC give bytes BC 0A.
        rt::RtString* made = rt::string_mk_bits(field | ~mask, bits);
        expect_error(!valid_bits, "MK bit field");
        expect_text(made, bytes, "MK bits");

        // Under 32 bytes must raise an error; otherwise writing the value back keeps the first 10
        // bytes and fills the other 22 with zero.
        const long double extended = rt::string_cv_extended(a.s);
        expect_error(a.model.size() < 32, "CV extended");
        if (a.model.size() >= 32) {
            std::string expected = a.model.substr(0, 10) + std::string(22, '\0');
            expect_text(rt::string_mk_extended(extended), expected, "MK extended of CV extended");
        }

        const float single = rt::string_cvsmbf(a.s);
        expect_error(a.model.size() < 4, "CVSMBF");
        // From exponent 3 up an MBF single is a normal IEEE single: the way back gives its bytes.
        if (a.model.size() >= 4 && static_cast<unsigned char>(a.model[3]) >= 3) {
            expect_text(rt::string_mksmbf(single), a.model.substr(0, 4), "MKSMBF$ of CVSMBF");
        }
        // Fewer than 8 bytes must raise an error; the round trip is checked only for nonzero
        // values below 2^127.
        const double number = rt::string_cvdmbf(a.s);
        expect_error(a.model.size() < 8, "CVDMBF");
        // The largest MBF doubles round up to 2^127, which MBF cannot hold.
        if (number != 0 && std::fabs(number) < 0x1p127) {
            const double again = rt::string_cvdmbf(rt::string_mkdmbf(number));
            if (again != number) fail("CVDMBF of MKDMBF$ changed the value");
        }
    }

    // A call of a string FUNCTION from a statement that has a temporary of its own still pending.
    void enter_routine() {
        // The result target lies in the caller's frame. The appended x keeps the literal
        // non-empty, and its UCASE$ result stays pending through the routine's statements, where
        // check counts it.
        Frame& caller = *frames_.back();
        auto frame = std::make_unique<Frame>();
        frame->result_target = &caller.variables[choices_.below(static_cast<uint32_t>(caller.variables.size()))];
        // UCASE$ of a literal: an own-able temporary of the caller's statement.
        const Value argument = value_of_literal(random_text() + "x");
        frame->pending_argument = rt::string_ucase(argument.s);
        frame->pending_model = reference::ucase(argument.model);
        frame->frame = std::make_unique<rt::RoutineFrame>();
        frame->static_position = rt::static_position();
        frame->variables.resize(locals);
        // 0 to 3999 bytes are taken from the static area after its position was recorded.
        rt::static_alloc(choices_.below(4'000));
        // The routine's statements run from here; the caller's statement ends when it returns.
        frames_.push_back(std::move(frame));
    }

    // The chosen local becomes the returned temporary; its pointer is cleared so the loop below
    // does not free it, while the other local is freed.
    void leave_routine() {
        std::unique_ptr<Frame> frame = std::move(frames_.back());
        frames_.pop_back();
        Variable& result = frame->variables[choices_.below(locals)];
        rt::RtString* value = rt::string_make_temporary(result.s);
        const std::string model = result.model;
        result.s = nullptr;
        for (Variable& local : frame->variables) {
            if (local.s) rt::string_free(local.s);
        }
        uint8_t* const static_position = frame->static_position;
        // Destroying the RoutineFrame must bring the static position back to where entry recorded
        // it.
        frame->frame.reset();
        if (rt::static_position() != static_position) fail("the static area was not restored");
        if (frame->pending_argument) expect_text(frame->pending_argument, frame->pending_model, "a caller's pending temporary");
        // The popped frame's pending argument no longer counts in check; the caller's variable
        // gets the result unless an error is pending.
        assign(*frame->result_target, Value{value, model});
    }

    void end_statement() {
        // Temporaries go first, so check then sees only variables, fixed strings and pending
        // arguments; literals are cleared only after check compared them.
        rt::release_temporaries(rt::active_temp_mark);
        if (rt::error_pending() && !error_expected_) fail("unexpected error " + std::to_string(rt::errors.new_error));
        if (!rt::error_pending() && error_expected_) fail("expected error vanished");
        rt::errors.new_error = 0;
        rt::flags.event_pending = 0;
        error_expected_ = false;
        ++statements_;
        check();
        literals_.clear();
        literal_originals_.clear();
    }

    // Live heap strings must equal one per variable plus each pending argument; descriptors in use
    // must equal those, plus each fixed string, plus two more; temp_count must be back at the
    // active mark.
    void check() {
        for (Variable& v : all_variables()) expect_text(v.s, v.model, "a variable");
        for (Fixed& f : fixed_) expect_text(f.s, f.model, "a fixed-length variable");
        for (size_t i = 0; i < literals_.size(); ++i) {
            if (literals_[i] != literal_originals_[i]) fail("a literal's bytes were written");
        }
        if (std::string problem = string_checks::storage_problem(); !problem.empty()) fail(problem);
        const rt::StringStorageView view = rt::string_storage_view();
        uint64_t pending = 0;
        for (auto& frame : frames_) pending += frame->pending_argument != nullptr;
        if (view.temp_count != rt::active_temp_mark) {
            fail("temp_count " + std::to_string(view.temp_count) + " after the statement, mark " +
                 std::to_string(rt::active_temp_mark));
        }
        const uint64_t heap_variables = all_variables().size();
        if (string_checks::live_strings(view.heap) != heap_variables + pending) {
            fail("heap holds " + std::to_string(string_checks::live_strings(view.heap)) + " live strings for " +
                 std::to_string(heap_variables) + " variables and " + std::to_string(pending) + " pending temporaries");
        }
        if (string_checks::descriptors_in_use() != heap_variables + pending + fixed_.size() + 2) {
            fail("descriptors leaked: " + std::to_string(string_checks::descriptors_in_use()) + " in use");
        }
    }

    Choices& choices_;
    std::vector<std::unique_ptr<Frame>> frames_;
    std::vector<Fixed> fixed_;
    // Held until check so the runtime's pointers into them stay valid through the statement.
    std::deque<std::string> literals_;  // a statement's literal bytes
    // Copies of each literal as made, compared with literals_ in check.
    std::deque<std::string> literal_originals_;
    // Set by expect_error and cleared at each statement's end.
    bool error_expected_ = false;
    uint64_t statements_ = 0;
    // The first failure's text; once set, step returns it on every call.
    std::string problem_;
};

}  // namespace string_model
