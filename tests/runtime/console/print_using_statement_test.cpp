// The PRINT USING statement on the text screen: the values in order, then one print of the text.
#include "runtime/console/print_using_statement.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/text_page_set.h"
#include "runtime/core/errors.h"
#include "runtime/strings/string_storage_checks.h"
#include "runtime/strings/string_test_fixture.h"
#include "runtime/strings/temporary_list.h"

namespace {

// Each test starts from a fresh default screen with the cursor on row 2, column 32, where its text
// is expected.
class PrintUsingStatementTest : public StringTest {
protected:
    void SetUp() override {
        StringTest::SetUp();
        rt::init_image_table();
        rt::create_default_screen();
        rt::locate(2, 32, 0, 0, 0, 3);
    }

    static std::string row_text(int32_t row, int32_t column, int32_t count) {
        std::string text;
        for (int32_t c = column; c < column + count; ++c)
            text += static_cast<char>(*rt::cell_at(rt::active_image(), row, c));
        return text;
    }
    static int32_t cursor_row() { return rt::active_image().cursor_row; }
    static int32_t cursor_col() { return rt::active_image().cursor_col; }
};

TEST_F(PrintUsingStatementTest, TheClockStatementPrintsItsTextAndBreaksTheLine) {
    const uint64_t descriptors_before = string_checks::descriptors_in_use();
    const uint32_t mark = rt::temporary_list.count;
    // Both numbers fill one template: 29 as "  29" and 59.123 as "59.123". Releasing temporaries
    // to the mark must return the descriptor count to its earlier value.
    rt::PrintUsing(literal(" ###:##.###")).single(29).single(59.123f).print(true);
    rt::release_temporaries(mark);
    EXPECT_EQ(row_text(2, 32, 11), "  29:59.123");
    EXPECT_EQ(cursor_row(), 3);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(rt::errors.new_error, 0u);
    EXPECT_EQ(string_checks::descriptors_in_use(), descriptors_before);
}

TEST_F(PrintUsingStatementTest, ASemicolonKeepsTheCursorBehindTheText) {
    rt::PrintUsing statement(literal("(#)"));
    // The template is reused for each value, so two values give "(1)(2)" and the cursor ends at 32
    // + 6 = 38.
    statement.int64(1).int64(2);
    EXPECT_EQ(text_of(&statement.text()), "(1)(2)");
    statement.print(false);
    EXPECT_EQ(row_text(2, 32, 6), "(1)(2)");
    EXPECT_EQ(cursor_row(), 2);
    EXPECT_EQ(cursor_col(), 38);
}

TEST_F(PrintUsingStatementTest, AfterAnErrorTheTextSoFarIsPrintedWithoutLineBreakAndTheErrorStays) {
    // The & field is given a number, so the statement raises error 13. "x = 5 " is printed without
    // the requested break, and 7 is never used.
    rt::PrintUsing(literal("x = # &")).int64(5).int64(6).uint64(7).print(true);
    EXPECT_EQ(row_text(2, 32, 7), "x = 5  ");
    EXPECT_EQ(cursor_row(), 2);
    EXPECT_EQ(cursor_col(), 38);
    EXPECT_EQ(take_error(), 13u);
}

TEST_F(PrintUsingStatementTest, NonFiniteValueStopsTheStatement) {
    const double infinity = std::numeric_limits<double>::infinity();
    // 1.5 gives "1.5 ". The infinite value raises error 5, so the value 2 is never formatted and
    // the cursor stops at 32 + 4 = 36.
    rt::PrintUsing(literal("#.# ")).single(1.5f).double_value(infinity).extended(2).print(true);
    EXPECT_EQ(row_text(2, 32, 5), "1.5  ");
    EXPECT_EQ(cursor_col(), 36);
    EXPECT_EQ(take_error(), 5u);
}

TEST_F(PrintUsingStatementTest, AnErrorFromBeforeTheStatementLeavesTheScreenAlone) {
    rt::raise_error(9);
    // With error 9 already pending, nothing is printed, the cursor stays on 2,32 and error 9 is
    // still the one taken.
    rt::PrintUsing(literal("##")).string(literal("a")).single(1).print(true);
    EXPECT_EQ(row_text(2, 32, 2), "  ");
    EXPECT_EQ(cursor_row(), 2);
    EXPECT_EQ(cursor_col(), 32);
    EXPECT_EQ(take_error(), 9u);
}

}  // namespace
