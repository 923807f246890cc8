// The BASIC-named layer the game is written in: statements read as written, with the storage
// doing what the plain functions do underneath.
#include "runtime/strings/basic_strings.h"

#include <gtest/gtest.h>

#include "runtime/program/statement.h"
#include "runtime/strings/routine_frame.h"
#include "runtime/strings/string_storage_view.h"
#include "string_storage_checks.h"
#include "string_test_fixture.h"

namespace {

using namespace rt;
using namespace std::string_literals;

// TearDown first asks storage_problem about the state of string storage, where an empty string
// means none, and then runs the base teardown.
class BasicStrings : public StringTest {
protected:
    void TearDown() override {
        EXPECT_EQ(string_checks::storage_problem(), "");
        StringTest::TearDown();
    }
    static uint32_t temp_count() { return string_storage_view().temp_count; }
};

// This copies the bytes the value's descriptor holds into a std::string so tests can compare them.
std::string text(StringValue s) { return text_of(s.descriptor()); }

TEST_F(BasicStrings, TheCommandStatementReadsAsWritten) {
    StringVariable command;
    LINE(1, command = "  look  ");
    // The calls apply from the inside out: UCASE$ gives "  LOOK  ", RTRIM$ gives "  LOOK", and
    // LTRIM$ gives "LOOK".
    LINE(2, command = LTRIM$(RTRIM$(UCASE$(command))));
    EXPECT_EQ(text(command), "LOOK");
    EXPECT_EQ(temp_count(), 1u);
    // CONDITION ends its statement too, so the comparison's temporaries are released and the count
    // stays at 1.
    EXPECT_TRUE(CONDITION(3, command == "LOOK"));
    EXPECT_FALSE(CONDITION(4, command != "LOOK"));
    EXPECT_EQ(temp_count(), 1u);
}

TEST_F(BasicStrings, TypingALineAppendsCharactersAndBackspaceCutsOne) {
    StringVariable typed;
    // Each pass appends one character and upper-cases the whole line, giving "LOOKX" after five
    // keys. LEFT$ with LEN - 1 then drops the X.
    for (int key : {'l', 'o', 'o', 'k', 'x'}) LINE(600, typed = UCASE$(typed + CHR$(key)));
    LINE(601, typed = LEFT$(typed, LEN(typed) - 1));
    EXPECT_EQ(text(typed), "LOOK");
    StringVariable empty;
    // On an empty variable LEN - 1 is -1, and the result here is still "".
    LINE(602, empty = LEFT$(empty, LEN(empty) - 1));
    EXPECT_EQ(text(empty), "");
    EXPECT_EQ(temp_count(), 1u);
}

TEST_F(BasicStrings, LiteralsKeepEmbeddedZerosAndTextsEndAtTheirZero) {
    // A literal passed directly keeps its full length, 3 with the zero inside, while TEXT stops at
    // the first zero and gives 1. INSTR counts from 1, so "WEST" is at 10, and a start of 0 still
    // finds B at 2.
    EXPECT_EQ(LEN("A\0B"), 3);
    EXPECT_EQ(LEN(""), 0);
    EXPECT_EQ(LEN(TEXT("A\0B")), 1);
    EXPECT_EQ(INSTR("NORTH OR WEST", "WEST"), 10);
    EXPECT_EQ(INSTR(0, "ABC", "B"), 2);
    EXPECT_EQ(ASC("ABC", 2), 66);
    EXPECT_EQ(ASC("A"), 65);
    // None of these calls ran inside LINE, so their temporaries are released here, down to 1,
    // before TearDown checks the storage.
    release_temporaries(1);
}

// CHR$(300) fails with error 5, and the failed assignment leaves "kept". SPACE$(-5), by contrast,
// gives "" and records no error.
TEST_F(BasicStrings, AFailedFunctionLeavesTheVariableAsItWas) {
    StringVariable v;
    v = "kept";
    v = CHR$(300);
    EXPECT_EQ(text(v), "kept");
    EXPECT_EQ(take_error(), 5u);
    v = SPACE$(-5);
    EXPECT_EQ(text(v), "");
    EXPECT_EQ(errors.new_error, 0u);
    release_temporaries(1);
}

// Strings compare byte by byte, and a prefix sorts first: "B" is above "AZZ" at the first byte,
// "AB" is below "ABC", and "a" differs from "A".
TEST_F(BasicStrings, ComparisonsOrderAndMatchBytes) {
    StringVariable a;
    a = "B";
    EXPECT_TRUE(a > "AZZ");
    EXPECT_TRUE(StringValue("AB") < "ABC");
    EXPECT_TRUE(StringValue("") < "A");
    EXPECT_TRUE(StringValue("") == "");
    EXPECT_TRUE(StringValue("a") != "A");
    EXPECT_FALSE(StringValue("AB") == "ABC");
    EXPECT_TRUE(a <= "B" && a >= "B");
    release_temporaries(1);
}

// MID$ as a target overwrites in place and never changes the length. At position 3, "xy" replaces
// "CD". With a length of 1, only the first "z" goes in.
TEST_F(BasicStrings, MidStatementAndMidFunctionShareTheirSpelling) {
    StringVariable v;
    v = "ABCDEFG";
    MID$(v, 3) = "xy";
    EXPECT_EQ(text(v), "ABxyEFG");
    MID$(v, 1, 1) = "zzz";
    EXPECT_EQ(text(v), "zBxyEFG");
    StringVariable part;
    part = MID$(v, 3, 2);
    EXPECT_EQ(text(part), "xy");
    EXPECT_EQ(text(UCASE$(MID$(v, 2))), "BXYEFG");
    EXPECT_EQ(text(RIGHT$(v, 3)), "EFG");
    EXPECT_EQ(text(LCASE$("AbC")), "abc");
    EXPECT_EQ(text(STRING$(3, 42)), "***");
    release_temporaries(1);
}

// Assignment and LSET write from the left and pad with spaces to 5. LSET also cuts "abcdefgh" to
// "abcde". RSET pads on the left instead.
TEST_F(BasicStrings, FixedLengthVariablesPadAndLsetRsetAlign) {
    FixedStringVariable fixed(5);
    EXPECT_EQ(text(fixed), "\0\0\0\0\0"s) << "zero-filled like every new variable";
    fixed = "ab";
    EXPECT_EQ(text(fixed), "ab   ");
    RSET(fixed, "xy");
    EXPECT_EQ(text(fixed), "   xy");
    LSET(fixed, "abcdefgh");
    EXPECT_EQ(text(fixed), "abcde");
    StringVariable copy;
    copy = fixed;
    EXPECT_EQ(text(copy), "abcde");
    release_temporaries(1);
}

TEST_F(BasicStrings, BinaryFormsRoundTrip) {
    EXPECT_EQ(CVI(MKI$(-12345)), -12345);
    EXPECT_EQ(CVL(MKL$(INT32_MIN)), INT32_MIN);
    EXPECT_EQ(CVS(MKS$(1.5f)), 1.5f);
    EXPECT_EQ(CVD(MKD$(-0.1)), -0.1);
    EXPECT_EQ(CVSMBF(MKSMBF$(0.1f)), 0.1f);
    EXPECT_EQ(CVDMBF(MKDMBF$(0.1)), 0.1);
    release_temporaries(1);
}

// A string FUNCTION as the game writes one: frame first, locals after it, result handed back.
StringValue shout(int times) {
    // The frame is made first so the locals and the static block taken after it are given back
    // when the function exits.
    RoutineFrame frame;
    StringVariable piece;
    StringVariable result;
    static_alloc(64);  // a local numeric block
    LINE(700, piece = "hey");
    for (int i = 0; i < times; ++i) LINE(701, result = result + UCASE$(piece) + "!");
    // return_value hands the result back so that it outlives the frame and is listed among the
    // caller's temporaries.
    return result.return_value();
}

TEST_F(BasicStrings, AFunctionsResultSurvivesItsExitAndTheCallersStatementReleasesIt) {
    RoutineFrame main_routine;
    StringVariable keep;
    keep = "outer";
    uint8_t* const static_before = static_position();
    const uint32_t mark = temp_count();

    StringValue result = shout(2);
    EXPECT_EQ(text(result), "HEY!HEY!");
    EXPECT_EQ(static_position(), static_before) << "the static area is restored on exit";
    EXPECT_EQ(active_temp_mark, main_routine.temp_mark());
    EXPECT_EQ(temp_count(), mark + 1) << "only the result is still listed";
    end_statement(10);
    EXPECT_EQ(temp_count(), mark);

    StringVariable line;
    LINE(11, line = shout(1));
    EXPECT_EQ(text(line), "HEY!");
    EXPECT_EQ(text(keep), "outer");
    EXPECT_EQ(temp_count(), mark);
}

}  // namespace
