// The end of a statement: its temporaries released down to the routine's mark, then the event
// check only when something is pending.
#include "runtime/program/statement.h"

#include <gtest/gtest.h>

#include "runtime/core/errors.h"
#include "runtime/strings/basic_strings.h"
#include "runtime/strings/string_storage.h"
#include "runtime/strings/string_storage_view.h"
#include "support/runtime_reset.h"
#include "support/scripted_message_box.h"

namespace {

using namespace rt;

// Each test resets the core state and sets up string storage again, so the count of temporaries
// starts from the same base. The tests show this base as 1 once a statement's temporaries are all
// released.
class Statement : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        init_string_storage();
    }
    void TearDown() override { test_support::reset_core_state(); }
    // This is the number of temporaries currently listed in string storage.
    static uint32_t temp_count() { return string_storage_view().temp_count; }
    test_support::ScriptedMessageBox boxes;
};

TEST_F(Statement, NothingPendingReleasesTheTemporariesAndShowsNothing) {
    StringVariable v;
    LINE(5, v = UCASE$("abc") + SPACE$(2) + CHR$(33));
    EXPECT_EQ(temp_count(), 1u);
    LINE(6, INSTR(v, "B"));
    EXPECT_EQ(temp_count(), 1u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Statement, AnErrorRaisedInTheStatementIsShownAfterItWithItsLine) {
    boxes.answers = {MessageBoxAnswer::yes};
    StringVariable v;
    v = "before";
    LINE(120, v = CHR$(256));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Unhandled Error #5");
    EXPECT_EQ(boxes.shown[0].text, "Line: 120 (in main module)\nIllegal function call\nContinue?");
    EXPECT_EQ(errors.new_error, 0u) << "Yes continues with the next statement";
    EXPECT_EQ(temp_count(), 1u) << "the failed statement's temporaries are released too";
    v = "after";
    LINE(121, v = v + "!");
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(v.descriptor()->length, 6);
}

TEST_F(Statement, AConditionKeepsItsValueAndRunsTheCheck) {
    boxes.answers = {MessageBoxAnswer::yes};
    EXPECT_TRUE(CONDITION(30, ASC("") == 0));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Line: 30 (in main module)\nIllegal function call\nContinue?");
    EXPECT_EQ(temp_count(), 1u);
}

// outer's temporary takes index 1, so a RoutineFrame opened after it marks 2. Ending statement 700
// inside the frame releases only down to 2, which leaves outer intact. end_statement(20), after
// the frame is gone, releases it.
TEST_F(Statement, ARoutineReleasesOnlyDownToItsOwnMark) {
    StringValue outer = SPACE$(3);  // a temporary of the caller's statement, still running
    {
        RoutineFrame frame;
        EXPECT_EQ(frame.temp_mark(), 2u);
        LINE(700, SPACE$(5) + CHR$(65));
        EXPECT_EQ(temp_count(), 2u);
    }
    EXPECT_EQ(outer.descriptor()->length, 3);
    EXPECT_EQ(outer.descriptor()->temp_index, 1u);
    end_statement(20);
    EXPECT_EQ(temp_count(), 1u);
}

}  // namespace
