// Console statement sequences decided by the fuzzer's bytes, on a headless console started afresh
// for every input: PRINT of any bytes (control codes included) with commas and semicolons, LOCATE,
// COLOR, CLS, VIEW PRINT, WIDTH, SCREEN pages, PCOPY and the key bar, with arguments at and beyond
// every range edge and optional arguments passed or not. After every statement the pages must
// hold their geometry and cursors; a refused statement must raise its error and change nothing;
// plain text printed inside the view must land as a model of the cells says; PCOPY must copy and
// CLS must blank.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "runtime/console/console_harness.h"
#include "runtime/core/time_source.h"
#include "support/choices.h"

namespace {

using console_test::ConsoleSnapshot;
using console_test::Text;

// Aborting makes libFuzzer record the input as a crash, with the statement's text printed first so
// the failing step can be read from the log.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "console_statements_fuzz: %s\n", what.c_str());
    std::abort();
}

// The text-mode attribute byte: background in bits 4-6, foreground in bits 0-3, blink in bit 7
// for foregrounds 16-31.
uint16_t expected_cell(uint8_t character, uint32_t fg, uint32_t bg) {
    // Only three background bits survive, so background 9 gives the same cell as background 1. For
    // example, foreground 20, background 9 and character 0x41 give attribute 0x10 | 4 | 0x80 =
    // 0x94, so the cell is 0x9441.
    const uint32_t attribute = (bg & 7) << 4 | (fg & 15) | (fg >= 16 ? 0x80 : 0);
    return static_cast<uint16_t>(attribute << 8 | character);
}

// The cells of a text page, row by row, two bytes each: character, then attribute.
std::vector<uint8_t> cells_of(const rt::ScreenImage& page) {
    // Widening to size_t before multiplying keeps the byte count in size_t; an 80 x 25 page yields
    // 4000 bytes.
    return {page.pixels, page.pixels + size_t{page.width} * page.height * 2};
}

// The codes PRINT acts on instead of showing them (unless literal controls are on).
bool acts(uint8_t code) {
    // With literal controls on, every byte is shown as a glyph, so no code acts.
    if (rt::literal_controls) return false;
    // The acted codes are 7, 9 to 13 and 28 to 31; code 8 is not among them, so the model treats
    // it as a glyph.
    return code == 7 || (code >= 9 && code <= 13) || (code >= 28 && code <= 31);
}

enum class Statement { print, locate, color, cls, view_print, width, screen, pcopy, key, literal_controls };

// PRINT is drawn three times as often as the others.
constexpr Statement statement_kinds[] = {
    Statement::print,      Statement::print, Statement::print,  Statement::locate, Statement::color, Statement::cls,
    Statement::view_print, Statement::width, Statement::screen, Statement::pcopy,  Statement::key,   Statement::literal_controls};

// One statement runs per step. Each statement function records its prediction in one of the
// trailing fields, and check_result reads that prediction back in the same step, so the fields
// carry nothing across steps that is relied on.
class ConsoleMachine {
public:
    // The snapshots are the caller's, so that their buffers outlive one input.
    ConsoleMachine(test_support::Choices& choices, ConsoleSnapshot& before, ConsoleSnapshot& after)
        : choices_(choices), before_(before), after_(after) {}

    // The order matters: the state before is captured, then the statement runs, then its error is
    // taken, then the outcome is compared against the capture.
    void step() {
        // Twelve entries, three of them PRINT, so PRINT is drawn with a chance of one in four.
        const Statement kind = statement_kinds[choices_.below(std::size(statement_kinds))];
        // Only the statements with arguments to refuse are compared, which keeps inputs fast.
        const bool may_refuse = kind != Statement::print && kind != Statement::key && kind != Statement::literal_controls;
        // The snapshot must be taken before the statement, so that a refused one can be compared
        // with the state it started from.
        if (may_refuse) before_.retake();
        // Output, the cursor, colours and the view belong to the active page alone (unless LOCATE
        // made the tall screen, a new page set).
        const bool active_page_only =
            kind == Statement::print || kind == Statement::locate || kind == Statement::color || kind == Statement::view_print;
        // The generation is recorded so that the comparison of other pages is skipped when the
        // statement replaced the page set, since the before and after buffers would then describe
        // different pages.
        const uint32_t page_set = rt::page_set_generation;
        if (active_page_only) other_pages(others_before_);
        // A value of -1 means no prediction is made: any error code is then accepted, but a
        // refusal must still leave the snapshot unchanged.
        expected_error_ = -1;
        switch (kind) {
            case Statement::print: print_statement(); break;
            case Statement::locate: locate_statement(); break;
            case Statement::color: color_statement(); break;
            case Statement::cls: cls_statement(); break;
            case Statement::view_print: view_print_statement(); break;
            case Statement::width: width_statement(); break;
            case Statement::screen: screen_statement(); break;
            case Statement::pcopy: pcopy_statement(); break;
            case Statement::key: key_statement(); break;
            case Statement::literal_controls:
                rt::literal_controls = choices_.one_in(2);
                statement_ = rt::literal_controls ? "literal controls on" : "literal controls off";
                expect_error(false);
                break;
        }
        const uint32_t error = console_test::take_error();
        // The error is widened to int64_t, so an expectation of -1 can never compare equal to an
        // actual code.
        if (expected_error_ >= 0 && static_cast<int64_t>(error) != expected_error_) {
            fail(statement_ + ": error " + std::to_string(error) + ", expected " + std::to_string(expected_error_));
        }
        // PRINT, KEY and the literal-controls switch take no snapshot, so a refusal from them is
        // not compared.
        if (error != 0 && may_refuse) {
            after_.retake();
            const std::string changed = after_.difference(before_);
            if (!changed.empty()) fail(statement_ + " was refused with error " + std::to_string(error) + " but changed the " + changed);
        } else if (error == 0) {
            check_result(kind);
        }
        if (active_page_only && rt::page_set_generation == page_set) {
            other_pages(others_after_);
            if (others_after_ != others_before_) fail(statement_ + " changed the cells of a page that is not the active one");
        }
        // The page invariants are checked after every statement, whether it succeeded or was
        // refused.
        check_pages();
    }

private:
    // A value at, just below or just above one of the edges, or now and then an extreme.
    int32_t around(std::initializer_list<int32_t> edges) {
        // Each of the first three cases has a chance of one in sixteen. The other thirteen in
        // sixteen pick one edge and add -1, 0 or +1, so edges {0, 1, 80} with the edge 80 and a
        // draw of 2 give 81.
        switch (choices_.below(16)) {
            case 0: return INT32_MIN;
            case 1: return INT32_MAX;
            // The result lies between -32768 and 32767.
            case 2: return static_cast<int32_t>(choices_.below(65'536)) - 32'768;
            default: break;
        }
        const int64_t edge = edges.begin()[choices_.below(static_cast<uint32_t>(edges.size()))];
        const int64_t value = edge + static_cast<int64_t>(choices_.below(3)) - 1;
        // Edges are added in int64_t and then clamped, so an edge at INT32_MAX plus one stays
        // INT32_MAX instead of overflowing.
        return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    }
    // Bit i is set when optional argument i is passed; five bits give a mask from 0 to 31.
    uint32_t passed_mask(int bits) { return choices_.below(1u << bits); }
    // A refused statement expects the given code, 5 unless stated otherwise; an accepted one
    // expects 0.
    void expect_error(bool refused, int32_t error = 5) { expected_error_ = refused ? error : 0; }
    static rt::ScreenImage& page() { return rt::active_image(); }

    std::string text() {
        // One text in eight may run to 299 bytes, reaching past any row; the rest stay under 24
        // bytes. A text can be empty.
        const uint32_t length = choices_.one_in(8) ? choices_.below(300) : choices_.below(24);
        static constexpr uint8_t controls[] = {7, 8, 9, 10, 11, 12, 13, 28, 29, 30, 31};
        std::string bytes;
        for (uint32_t i = 0; i < length; ++i) {
            // A quarter of the bytes come from the table of control codes, so acted controls turn
            // up often.
            bytes += static_cast<char>(choices_.one_in(4) ? controls[choices_.below(sizeof controls)] : choices_.below(256));
        }
        return bytes;
    }

    // PRINT items...: texts, commas and semicolons, as the PRINT template runs them.
    void print_statement() {
        // Each PRINT has one to three items.
        const uint32_t count = 1 + choices_.below(3);
        std::vector<std::string> texts;
        bool ends_in_separator = false;
        // The expectation is reset first, so that one left from an earlier PRINT can never be
        // checked against this one.
        plain_ = {};
        statement_ = "PRINT";
        for (uint32_t i = 0; i < count; ++i) {
            switch (choices_.below(4)) {
                case 0:
                    // A comma moves output on by itself; a semicolon has no runtime call and only
                    // joins the items.
                    rt::print_comma();
                    statement_ += " ,";
                    ends_in_separator = true;
                    break;
                case 1:
                    statement_ += " ;";
                    ends_in_separator = true;
                    break;
                default: {
                    texts.push_back(text());
                    statement_ += " \"" + texts.back() + "\"";
                    // Only a PRINT made of a single text gets a model of its cells; the coin
                    // decides whether it ends with a line break.
                    if (count == 1) plain_print_expectation(texts.back(), !choices_.one_in(2));
                    const Text item(texts.back());
                    rt::make_fit(item.s);
                    rt::print_string(item.s, 0);
                    ends_in_separator = false;
                }
            }
        }
        // For a lone text the model's choice of line break overrides the separator flag. This
        // holds even when the model gave up, because line_break is set before any early return.
        if (count == 1 && !texts.empty()) ends_in_separator = !plain_.line_break;
        if (!ends_in_separator) {
            const Text empty("");
            // The empty string printed with flag 1 issues the line break; it is skipped after a
            // trailing comma or semicolon, as PRINT "a"; keeps the cursor on the row.
            rt::print_string(empty.s, 1);
        }
        expect_error(false);
    }

    // For a lone text of glyphs that fits the rest of a row of the view: the cells it will write
    // and the cursor it will leave.
    void plain_print_expectation(const std::string& bytes, bool line_break) {
        plain_ = {};
        plain_.line_break = line_break;
        const rt::ScreenImage& p = page();
        const int32_t row = p.cursor_row, column = p.cursor_col;
        for (char c : bytes) {
            // Any code that acts leaves the expectation inactive, since the cursor would then move
            // in ways the model does not follow.
            if (acts(static_cast<uint8_t>(c))) return;
        }
        const auto length = static_cast<int32_t>(bytes.size());
        // The model gives up when a wrap is pending, when the cursor is outside the view, or when
        // the text passes the last column. On width 80 from column 75, a text of 6 ends on column
        // 80 and fits, but a text of 7 reaches column 81.
        if (p.wrap_pending || row < p.view_top || row > p.view_bottom || column + length - 1 > p.width) return;
        if (line_break && row == p.view_bottom) return;  // the break would scroll
        plain_.active = true;
        // The expectation starts from a copy of every cell, so check_result also catches writes
        // outside the text.
        plain_.cells = cells_of(p);
        for (int32_t i = 0; i < length; ++i) {
            const uint16_t cell = expected_cell(static_cast<uint8_t>(bytes[i]), p.fg_color, p.bg_color);
            // For row 2, column 3, width 80 and i 0 the offset is ((1 * 80) + 2) * 2 = 164.
            const auto at = static_cast<size_t>(((row - 1) * p.width + column - 1 + i) * 2);
            plain_.cells[at] = static_cast<uint8_t>(cell);
            plain_.cells[at + 1] = static_cast<uint8_t>(cell >> 8);
        }
        // After the last column the next output goes to the next row, or to the view's last row
        // after a scroll.
        const bool full = column + length - 1 == p.width && length > 0;
        if (line_break) {
            plain_.next_row = row + 1;
            plain_.next_column = 1;
        } else if (full) {
            // A full row on the view's bottom scrolls the view, so the next output stays on that
            // row.
            plain_.next_row = row < p.view_bottom ? row + 1 : p.view_bottom;
            plain_.next_column = 1;
        } else {
            plain_.next_row = row;
            // An empty text leaves the column where it was.
            plain_.next_column = column + length;
        }
    }

    void locate_statement() {
        const rt::ScreenImage& p = page();
        // Five bits cover row, column, cursor, start and end in that order.
        const uint32_t passed = passed_mask(5);
        located_ = {};
        const int32_t row = around({0, 1, p.view_top, p.view_bottom, p.height, 25, 50});
        const int32_t column = around({0, 1, p.width});
        const int32_t cursor = around({0, 1});
        const int32_t start = around({0, 31});
        const int32_t end = around({0, 31});
        statement_ = "LOCATE " + std::to_string(row) + ", " + std::to_string(column) + ", " + std::to_string(cursor) + ", " +
                     std::to_string(start) + ", " + std::to_string(end) + " passed " + std::to_string(passed);
        // The page's last row is allowed even when it lies below the view.
        const bool row_in_view = row >= p.view_top && (row <= p.view_bottom || row == p.height);
        const bool bad_column = (passed & 2) && (column < 1 || column > p.width);
        const bool bad_other = ((passed & 4) && cursor != 0 && cursor != 1) || ((passed & 8) && (start < 0 || start > 31)) ||
                               ((passed & 16) && (end < 0 || end > 31));
        const bool row_refused = (passed & 1) && !row_in_view;
        // A row below the view, no higher than 50, with the tall screen allowed is not refused
        // here.
        if (bad_column || bad_other || (row_refused && (row < p.view_top || !rt::console.auto_tall_screen || row > 50))) {
            expect_error(true);
        } else if (!row_refused) {
            expect_error(false);
            // A zero in located_ means that coordinate was not passed and is not checked.
            located_ = {passed & 1 ? row : 0, passed & 2 ? column : 0};
        }
        // All five values are handed over even when not passed; the mask tells which ones count.
        rt::locate(row, column, cursor, start, end, passed);
    }

    void color_statement() {
        const uint32_t passed = passed_mask(3);
        const int32_t fg = around({0, 15, 16, 31});
        const int32_t bg = around({0, 7, 8, 15});
        statement_ = "COLOR " + std::to_string(fg) + ", " + std::to_string(bg) + " passed " + std::to_string(passed);
        // Only foreground 0 to 31 and background 0 to 15 are judged; the third argument is not.
        expect_error(((passed & 1) && (fg < 0 || fg > 31)) || ((passed & 2) && (bg < 0 || bg > 15)));
        // The background is stored masked to three bits, so a background of 12 is expected to show
        // as 4; -1 stands for an argument not passed.
        colored_ = {passed & 1 ? fg : -1, passed & 2 ? bg & 7 : -1, page().fg_color, page().bg_color};
        rt::color(fg, bg, around({0, 15}), passed);
    }

    void cls_statement() {
        const uint32_t passed = passed_mask(2);
        const int32_t method = around({0, 1, 2});
        const int32_t fill = around({0, 7, 15});
        statement_ = "CLS " + std::to_string(method) + ", " + std::to_string(fill) + " passed " + std::to_string(passed);
        const bool bad_method = (passed & 1) && (method < 0 || method > 2);
        if (bad_method || ((passed & 2) && fill < 0)) expect_error(true);
        else if (!(passed & 2) || fill <= 15) expect_error(false);
        // Without a fill argument, the blank is expected in the page's current background.
        cleared_ = {passed & 1 ? method : -1, passed & 2 ? fill : static_cast<int32_t>(page().bg_color)};
        rt::cls(method, fill, passed);
    }

    void view_print_statement() {
        const int32_t rows = page().height;
        const uint32_t passed = passed_mask(1);
        const int32_t top = around({0, 1, rows});
        // Because bottom is drawn around top, bottoms one below and one above top turn up often.
        const int32_t bottom = around({0, 1, top, rows});
        statement_ = "VIEW PRINT " + std::to_string(top) + " TO " + std::to_string(bottom) + " passed " + std::to_string(passed);
        expect_error(passed && (top < 1 || top > rows || bottom < top || bottom > rows));
        // Without an argument, the view becomes the whole page.
        viewed_ = passed ? std::pair{top, bottom} : std::pair{1, rows};
        rt::view_print(top, bottom, passed);
    }

    void width_statement() {
        // Device 0 fills three of the six entries, so half the draws aim at the screen.
        static constexpr int32_t devices[] = {0, 0, 0, 2, 1, -1};
        const int32_t device = devices[choices_.below(6)];
        const uint32_t passed = passed_mask(2);
        const int32_t columns = around({1, 8, 40, 80, 255});
        const int32_t rows = around({1, 25, 43, 50, 255});
        statement_ = "WIDTH #" + std::to_string(device) + ", " + std::to_string(columns) + ", " + std::to_string(rows) +
                     " passed " + std::to_string(passed);
        widened_ = {-1, -1};
        if (device == 2) {
            // Device 2 accepts only a column count from 1 to 255 and nothing else.
            expect_error(passed != 1 || columns < 1 || columns > 255);
        } else if (device == 0) {
            // An argument not passed keeps the current size: a page of 80 x 25 with passed 2 and
            // rows 43 becomes 80 x 43.
            const int32_t new_columns = passed & 1 ? columns : page().width;
            const int32_t new_rows = passed & 2 ? rows : page().height;
            const bool refused = passed == 0 || new_columns < 1 || new_rows < 1 || new_columns > 255 || new_rows > 255;
            expect_error(refused);
            if (!refused) widened_ = {new_columns, new_rows};
        } else {
            // Devices 1 and -1 are always expected to be refused.
            expect_error(true);
        }
        rt::width(device, columns, rows, passed);
    }

    int32_t page_number() {
        // Three draws in four give a page from 0 to 9; the others fall around -1, 0 and 255.
        return choices_.one_in(4) ? around({-1, 0, 255}) : static_cast<int32_t>(choices_.below(10));
    }

    void screen_statement() {
        const uint32_t passed = passed_mask(4);
        const int32_t mode = choices_.one_in(2) ? 0 : around({0, 3, 6, 13});
        const int32_t active = page_number();
        const int32_t visual = page_number();
        statement_ = "SCREEN " + std::to_string(mode) + ", , " + std::to_string(active) + ", " + std::to_string(visual) +
                     " passed " + std::to_string(passed);
        const auto bad_page = [](int32_t n) { return n < 0 || n > 255; };
        if ((passed & 1) && mode != 0) {
            // Modes 3 to 6 and modes above 13 expect code 5, and other positive modes expect 73:
            // mode 13 gives 73 and mode 14 gives 5. A negative mode leaves no prediction.
            if (mode > 0) expect_error(true, (mode >= 3 && mode <= 6) || mode > 13 ? 5 : 73);
        } else {
            // When mode 0 is chosen or the mode is not passed, only a passed page outside 0 to 255
            // is refused.
            expect_error(((passed & 4) && bad_page(active)) || ((passed & 8) && bad_page(visual)));
        }
        selected_ = passed & 4 ? active : -1;
        rt::screen(mode, 0, active, visual, passed);
    }

    // A page number, or now and then the handle of an image in use or of none.
    int32_t page_or_handle() {
        if (!choices_.one_in(4)) return page_number();
        // Handles run from 0 down to -(used + 1).
        return -static_cast<int32_t>(choices_.below(rt::image_table.used + 2));
    }

    uint32_t slot_of(int32_t page_or_handle) {
        // A negative value is a handle and is negated in 64 bits; any other value is looked up as
        // a page number in the page table.
        return page_or_handle < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(page_or_handle)) : rt::page_table.at(page_or_handle);
    }

    void pcopy_statement() {
        const int32_t source = page_or_handle();
        const int32_t destination = page_or_handle();
        statement_ = "PCOPY " + std::to_string(source) + ", " + std::to_string(destination);
        const auto page_in_range = [](int32_t n) { return n >= 0 && n <= 255; };
        // Only a page number out of range is refused outright. When a handle is involved the
        // outcome stays unpredicted, but a success is still checked by comparing the two images.
        if (!page_in_range(source) && source >= 0) expect_error(true);
        else if (!page_in_range(destination) && destination >= 0) expect_error(true);
        else if (page_in_range(source) && page_in_range(destination)) expect_error(false);
        copied_ = {source, destination};
        rt::pcopy(source, destination);
    }

    void key_statement() {
        if (choices_.one_in(3)) {
            static constexpr int32_t keys[] = {1, 2, 9, 10, 30, 31};
            // A soft key text may hold control codes and up to 299 bytes, which the key bar then
            // has to draw.
            rt::soft_key_texts[keys[choices_.below(6)]] = text();
        }
        const bool on = choices_.one_in(2);
        statement_ = on ? "KEY ON" : "KEY OFF";
        on ? rt::key_on() : rt::key_off();
        expect_error(false);
    }

    void check_result(Statement kind) {
        const rt::ScreenImage& p = page();
        switch (kind) {
            case Statement::print:
                if (plain_.active) {
                    // The whole page is compared with the model, so a stray write anywhere fails,
                    // not only within the text.
                    if (cells_of(p) != plain_.cells) fail(statement_ + " did not write the text at the cursor in the colours");
                    if (rt::csrlin() != plain_.next_row || rt::pos(0) != plain_.next_column) {
                        fail(statement_ + " left the next output at " + std::to_string(rt::csrlin()) + "," + std::to_string(rt::pos(0)) +
                             ", expected " + std::to_string(plain_.next_row) + "," + std::to_string(plain_.next_column));
                    }
                }
                plain_ = {};
                break;
            case Statement::locate:
                if (located_.first && rt::csrlin() != located_.first) fail(statement_ + " left CSRLIN " + std::to_string(rt::csrlin()));
                if (located_.second && rt::pos(0) != located_.second) fail(statement_ + " left POS " + std::to_string(rt::pos(0)));
                located_ = {};
                break;
            case Statement::color: {
                // A colour that was not passed must keep the value it had before the statement.
                const int64_t fg = colored_.fg >= 0 ? colored_.fg : colored_.old_fg;
                const int64_t bg = colored_.bg >= 0 ? colored_.bg : colored_.old_bg;
                if (p.fg_color != fg || p.bg_color != bg) fail(statement_ + " set the wrong colours");
                break;
            }
            case Statement::cls: check_cleared(p); break;
            case Statement::view_print:
                if (p.view_top != viewed_.first || p.view_bottom != viewed_.second) fail(statement_ + " set the wrong view");
                // VIEW PRINT must leave the cursor on the first row of the new view, at column 1.
                if (p.cursor_row != viewed_.first || p.cursor_col != 1) fail(statement_ + " did not home the cursor");
                break;
            case Statement::width:
                // Only a successful width statement on device 0 sets widened_, so other devices
                // check nothing here.
                if (widened_.first > 0 && (p.width != widened_.first || p.height != widened_.second)) {
                    fail(statement_ + " made a " + std::to_string(p.width) + " x " + std::to_string(p.height) + " page");
                }
                break;
            case Statement::screen:
                // The page that was asked for must become the active one.
                if (selected_ >= 0 && rt::active_page.slot != rt::page_table.at(selected_)) fail(statement_ + " selected another page");
                break;
            case Statement::pcopy: {
                const rt::ScreenImage* from = rt::image_at(slot_of(copied_.first));
                const rt::ScreenImage* to = rt::image_at(slot_of(copied_.second));
                if (!from || !to) fail(statement_ + " succeeded without both images");
                if (cells_of(*from) != cells_of(*to)) fail(statement_ + " did not make the destination equal to the source");
                break;
            }
            case Statement::key:
            case Statement::literal_controls: break;
        }
    }

    void check_cleared(const rt::ScreenImage& p) {
        if (p.cursor_row != p.view_top || p.cursor_col != 1 || p.wrap_pending) fail(statement_ + " did not home the cursor");
        // Only method 0 clears the whole page; a method not passed (-1) and method 2 clear only
        // the view's rows.
        const bool whole = cleared_.method == 0;
        int32_t last = whole ? p.height : p.view_bottom;
        // The key bar is drawn again on page 0's last row.
        const bool key_bar_drawn = rt::console.key_bar && cleared_.method <= 0 && rt::active_page.slot == rt::page_table.at(0);
        if (key_bar_drawn && last == p.height) --last;
        // Method 1 is checked only for the homed cursor, not for the cells.
        if (cleared_.method == 1) return;
        // The fill goes through expected_cell, so a fill of 15 is expected as background 7.
        const uint16_t blank = expected_cell(' ', p.fg_color, static_cast<uint32_t>(cleared_.fill));
        for (int32_t row = whole ? 1 : p.view_top; row <= last; ++row) {
            for (int32_t column = 1; column <= p.width; ++column) {
                if (console_test::cell(p, row, column) != blank) {
                    fail(statement_ + " left cell " + std::to_string(row) + "," + std::to_string(column) + " unblank");
                }
            }
        }
    }

    // The cells of every page but the active one; page 0's last row is left out while the key
    // bar is on, since a CLS on any page draws the bar there again.
    static void other_pages(std::vector<std::vector<uint8_t>>& pages) {
        // Every page number keeps a slot in the vector, even when it is empty, so the before and
        // after vectors line up one for one.
        pages.resize(rt::page_table.size());
        for (size_t number = 0; number < rt::page_table.size(); ++number) {
            const uint32_t slot = rt::page_table[number];
            const rt::ScreenImage* p = rt::image_at(slot);
            pages[number].clear();
            if (!p || slot == rt::active_page.slot) continue;
            const size_t row_bytes = size_t{p->width} * 2;
            // While the key bar is on, page 0's last row is not captured.
            const size_t rows = p->height - (number == 0 && rt::console.key_bar ? 1 : 0);
            pages[number].assign(p->pixels, p->pixels + rows * row_bytes);
        }
    }

    // Every page: the geometry of page 0 inside the limits, a view and a cursor inside the page,
    // cells inside the video segment or memory of its own, no two pages sharing cells.
    void check_pages() {
        // At least eight pages must exist at all times; pages beyond the eighth may have no image.
        if (rt::page_table.size() < 8) fail(statement_ + ": fewer than 8 pages");
        const rt::ScreenImage* first = rt::image_at(rt::page_table[0]);
        if (!first) fail(statement_ + ": no page 0");
        // The segment's base address tells which pages live in video memory and which own their
        // own cells.
        const uint8_t* segment = rt::emulated_memory.at(rt::video_segment);
        std::vector<std::pair<const uint8_t*, const uint8_t*>> spans;
        bool active_found = false, visual_found = false;
        for (size_t number = 0; number < rt::page_table.size(); ++number) {
            const uint32_t slot = rt::page_table[number];
            const rt::ScreenImage* p = rt::image_at(slot);
            if (!p) {
                if (number < 8) fail(statement_ + ": page " + std::to_string(number) + " missing");
                continue;
            }
            active_found |= slot == rt::active_page.slot;
            visual_found |= slot == rt::visual_page.slot;
            const std::string name = statement_ + ": page " + std::to_string(number);
            // All pages must share page 0's geometry.
            if (p->width != first->width || p->height != first->height) fail(name + " has another geometry than page 0");
            if (p->width < 1 || p->width > 255 || p->height < 1 || p->height > 255) fail(name + " has an impossible geometry");
            if (p->view_top < 1 || p->view_bottom < p->view_top || p->view_bottom > p->height) fail(name + " has a view outside it");
            const int32_t row = p->cursor_row, column = p->cursor_col;
            if (column < 1 || column > p->width) fail(name + " has its cursor on column " + std::to_string(column));
            // The cursor may rest on the last row even outside the view, as LOCATE allows.
            if ((row < p->view_top || row > p->view_bottom) && row != p->height) {
                fail(name + " has its cursor on row " + std::to_string(row) + " outside the view " + std::to_string(p->view_top) +
                     "-" + std::to_string(p->view_bottom));
            }
            // A wrap may be pending only on the last column.
            if (p->wrap_pending && column != p->width) fail(name + " defers a break away from the last column");
            const uint8_t* begin = p->pixels;
            const uint8_t* end = begin + size_t{p->width} * p->height * 2;
            const bool in_segment = begin >= segment && begin < segment + rt::video_segment_bytes;
            // A page inside the segment must not carry owns_pixels, and a page outside it must.
            if (in_segment == static_cast<bool>(p->owner_flags & rt::owns_pixels)) fail(name + " owns cells in the segment or not");
            if (in_segment && end > segment + rt::video_segment_bytes) fail(name + " runs past the video segment");
            for (const auto& [b, e] : spans) {
                // The ranges are half-open, so a page ending at 4000 and another starting at 4000
                // do not overlap.
                if (begin < e && b < end) fail(name + " shares cells with another page");
            }
            spans.emplace_back(begin, end);
        }
        if (!active_found || !visual_found) fail(statement_ + ": the active or visual page is not a screen page");
    }

    // Active is set only when the model applies; next_row and next_column are the 1-based position
    // of the next output.
    struct PlainPrint {
        bool active = false;
        bool line_break = false;
        std::vector<uint8_t> cells;
        int32_t next_row = 0, next_column = 0;
    };
    struct Colors {
        // The colours are int64_t so that -1 can stand for an argument not passed; the old values
        // are the page's colours before COLOR ran.
        int64_t fg, bg;
        uint32_t old_fg, old_bg;
    };
    struct Cleared {
        int32_t method;  // -1 when not passed
        int32_t fill;
    };

    test_support::Choices& choices_;
    ConsoleSnapshot& before_;
    ConsoleSnapshot& after_;
    // These buffers are kept between steps, so their storage is reused.
    std::vector<std::vector<uint8_t>> others_before_, others_after_;
    // The statement's text, built by each statement function, prefixes every failure message.
    std::string statement_;
    int64_t expected_error_ = -1;  // -1 when the outcome is not predicted
    PlainPrint plain_;
    std::pair<int32_t, int32_t> located_{};
    Colors colored_{};
    Cleared cleared_{};
    std::pair<int32_t, int32_t> viewed_{};
    std::pair<int32_t, int32_t> widened_{};
    int32_t selected_ = -1;
    // The source and destination as drawn, either page numbers or negative handles, which slot_of
    // resolves.
    std::pair<int32_t, int32_t> copied_{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bell's pause passes on a clock of its own.
    static rt::VirtualTime clock;
    // The comma expression installs the virtual clock once per process, on the first input; the
    // clock is static, so it outlives every run.
    static const bool ready = (rt::set_time_source(&clock), true);
    (void)ready;
    // A fresh console for each input keeps one input from depending on the state left by another.
    console_test::restart_console();
    test_support::ByteChoices choices(data, size);
    static ConsoleSnapshot before, after;
    ConsoleMachine machine(choices, before, after);
    // Bounded, so that one input cannot run for ever on zeros.
    for (int statements = 0; !choices.exhausted() && statements < 64; ++statements) machine.step();
    // libFuzzer expects 0; failures abort instead of returning.
    return 0;
}
