// The cursor's cell rows for every row of the shape table, on the three glyph heights.
#include <gtest/gtest.h>

#include "frames/cursor_lines.h"

namespace {

using display::CursorLines;
using display::cursor_lines;

TEST(CursorLines, EveryRuleOfTheShapeTable) {
    struct Case {
        int32_t start, end, height;
        CursorLines lines;
    };
    const CursorLines none{};
    const Case cases[] = {
        {0, 0, 16, {0, 0}},    {0, 0, 8, {0, 0}},      // E = 0, S = 0: line 0
        {5, 0, 16, none},      {1, 0, 8, none},        // E = 0, S != 0: nothing
        {7, 3, 16, {3, 15}},   {9, 6, 8, {6, 7}},      // E < S: E to the bottom
        {20, 16, 16, none},    {31, 14, 14, none},     // ... from a row the cell does not have
        {2, 2, 16, {2, 2}},    {3, 3, 14, {3, 3}},     // S = E <= 3: that line
        {4, 4, 16, {14, 14}},  {4, 4, 8, {7, 7}},      // S = E > 3: the bottom line (14 on 16 rows)
        {31, 31, 14, {13, 13}},
        {6, 7, 16, {13, 14}},  {3, 4, 8, {6, 7}},      // S >= 3, E - S = 1: bottom 2
        {3, 5, 16, {12, 14}},  {10, 12, 14, {11, 13}}, // S >= 3, E - S = 2: bottom 3
        {5, 12, 16, {8, 15}},  {3, 31, 14, {7, 13}},   // S >= 3, E - S >= 3: the lower half
        {4, 7, 8, {4, 7}},
        {0, 3, 16, {0, 3}},    {1, 2, 8, {1, 2}},      // S <= 1, E <= 3: S to E
        {0, 7, 16, {0, 15}},   {1, 4, 14, {1, 13}},    // S <= 1, E > 3: S to the bottom
        {2, 3, 16, {2, 3}},                            // S = 2, E = 3
        {2, 4, 16, {12, 14}},  {2, 4, 8, {5, 7}},      // S = 2, E = 4: bottom 3
        {2, 5, 16, {2, 15}},   {2, 31, 8, {2, 7}},     // S = 2, E >= 5: 2 to the bottom
    };
    for (const Case& c : cases) {
        const CursorLines got = cursor_lines(c.start, c.end, c.height);
        const bool empty = got.first > got.last;
        if (c.lines.first > c.lines.last) {
            EXPECT_TRUE(empty) << c.start << "," << c.end << "," << c.height;
        } else {
            EXPECT_EQ(got, c.lines) << c.start << "," << c.end << "," << c.height;
        }
    }
}

}  // namespace
