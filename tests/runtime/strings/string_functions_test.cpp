// The string functions: their results, clamps and errors, and how they treat each kind of
// argument (own-able temporaries changed in place, everything else left alone).
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "runtime/strings/low_memory_strings.h"
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_overwrite.h"
#include "runtime/strings/string_storage.h"
#include "runtime/strings/string_storage_view.h"
#include "string_storage_checks.h"
#include "string_test_fixture.h"

namespace {

using rt::RtString;
using namespace std::string_literals;

// Every test in this fixture ends by releasing temporaries at level 1 and then expects a temporary
// count of 1 and an empty storage_problem(). A test that leaks a descriptor or damages the storage
// therefore fails here, even if its own expectations passed.
class StringFunctions : public StringTest {
protected:
    void TearDown() override {
        // Releasing comes first, so the count and storage checks see the storage after this test's
        // temporaries are gone.
        rt::release_temporaries(1);
        EXPECT_EQ(rt::string_storage_view().temp_count, 1u);
        EXPECT_EQ(string_checks::storage_problem(), "");
        StringTest::TearDown();
    }
};

// An own-able temporary holding text.
RtString* ownable(const std::string& text) {
    // string_new is called with the text's length and a true second argument, and the bytes are
    // then copied into its data. The tests treat this as the own-able kind that the functions may
    // change in place.
    RtString* s = rt::string_new(static_cast<int32_t>(text.size()), true);
    std::copy(text.begin(), text.end(), s->data);
    return s;
}

// The kinds of descriptor a function may receive.
enum class Kind { variable, literal, ownable, fixed, low_memory };

// Pairs a descriptor with the kind it was made as, so a test can choose its checks by kind.
struct Argument {
    Kind kind;
    RtString* s;
};

Argument make(Kind kind, const std::string& text) {
    // Every fixed argument points into this one static buffer. A later make(Kind::fixed)
    // overwrites an earlier one's bytes, and callers pass texts of at most 64 bytes.
    static uint8_t fixed_bytes[64];
    switch (kind) {
        case Kind::variable: return {kind, variable(text)};
        case Kind::literal: return {kind, literal(text)};
        case Kind::ownable: return {kind, ownable(text)};
        case Kind::fixed: {
            std::copy(text.begin(), text.end(), fixed_bytes);
            return {kind, rt::string_new_fixed(fixed_bytes, static_cast<int32_t>(text.size()))};
        }
        case Kind::low_memory: {
            // Filled the same way as ownable(), but through string_new_low_memory with a false
            // second argument.
            RtString* s = rt::string_new_low_memory(static_cast<int32_t>(text.size()), false);
            std::copy(text.begin(), text.end(), s->data);
            return {kind, s};
        }
    }
    // Not reached for any listed Kind; it only gives the function a return on every path.
    return {kind, nullptr};
}

// expected is the result for the 8-byte input "  xY z  ", whose positions 1 to 8 hold space,
// space, x, Y, space, z, space, space.
struct SliceCase {
    const char* name;
    std::function<RtString*(RtString*)> apply;
    std::string expected;  // from "  xY z  "
};

// Built once and shared by both slice tests. For MID$ the fourth argument says whether a count was
// given. MID$ 3,3 takes positions 3..5 and gives "xY ". MID$ 4 with 0 ignores the count and runs
// to the end, giving "Y z  ".
const std::vector<SliceCase>& slice_cases() {
    static const std::vector<SliceCase> cases = {
        {"UCASE$", rt::string_ucase, "  XY Z  "},
        {"LCASE$", rt::string_lcase, "  xy z  "},
        {"LTRIM$", rt::string_ltrim, "xY z  "},
        {"RTRIM$", rt::string_rtrim, "  xY z"},
        {"LEFT$ 3", [](RtString* s) { return rt::string_left(s, 3); }, "  x"},
        {"RIGHT$ 3", [](RtString* s) { return rt::string_right(s, 3); }, "z  "},
        {"MID$ 3,3", [](RtString* s) { return rt::string_mid(s, 3, 3, 1); }, "xY "},
        {"MID$ 4", [](RtString* s) { return rt::string_mid(s, 4, 0, 0); }, "Y z  "},
    };
    return cases;
}

TEST_F(StringFunctions, AnOwnableTemporaryIsChangedInPlaceAndReturned) {
    for (const SliceCase& c : slice_cases()) {
        RtString* s = ownable("  xY z  ");
        // Recorded just before the call, so any allocation by the function shows up as a change in
        // heap.used.
        const size_t used = rt::string_storage_view().heap.used;
        RtString* result = c.apply(s);
        EXPECT_EQ(result, s) << c.name;
        EXPECT_EQ(text_of(result), c.expected) << c.name;
        EXPECT_EQ(rt::string_storage_view().heap.used, used) << c.name << ": nothing copied";
    }
}

TEST_F(StringFunctions, AnythingElseIsLeftAloneAndANewTemporaryReturned) {
    for (Kind kind : {Kind::variable, Kind::literal, Kind::fixed, Kind::low_memory}) {
        for (const SliceCase& c : slice_cases()) {
            // Made inside the inner loop, so each case gets a fresh argument; fixed arguments
            // share one buffer, and a case could otherwise see an earlier result.
            const Argument argument = make(kind, "  xY z  ");
            RtString* result = c.apply(argument.s);
            const std::string what = c.name + " of kind "s + std::to_string(static_cast<int>(kind));
            // ASSERT stops the test here, because the checks below read the argument and would be
            // meaningless if it were the result.
            ASSERT_NE(result, argument.s) << what;
            EXPECT_EQ(text_of(result), c.expected) << what;
            EXPECT_TRUE(rt::is_ownable(result)) << what;
            // For literal arguments the test expects the argument's descriptor to head the free
            // list after the call, so its text is not read back. Every other kind must keep its
            // text and its length of 8.
            if (kind == Kind::literal) {
                EXPECT_EQ(rt::string_storage_view().next_free_descriptor, argument.s)
                    << what << ": the temporary argument is freed";
            } else {
                EXPECT_EQ(text_of(argument.s), "  xY z  ") << what;
                EXPECT_EQ(argument.s->length, 8) << what;
            }
            // Drops this case's result before the next one, so results do not pile up across the
            // 32 kind and case pairs.
            rt::release_temporaries(1);
        }
    }
}

TEST_F(StringFunctions, WhenNothingWouldChangeTheArgumentItselfIsReturned) {
    // Each entry leaves "ab" unchanged: it has no spaces, counts of 2 or more cover both bytes,
    // and MID$ from 1 or from INT32_MIN with no count runs to the end. MID$ 0,3 spans positions
    // 0..2, which cover both bytes.
    const std::vector<std::pair<const char*, std::function<RtString*(RtString*)>>> unchanged = {
        {"LTRIM$", rt::string_ltrim},
        {"RTRIM$", rt::string_rtrim},
        {"LEFT$ 2", [](RtString* s) { return rt::string_left(s, 2); }},
        {"LEFT$ 5", [](RtString* s) { return rt::string_left(s, 5); }},
        {"RIGHT$ max", [](RtString* s) { return rt::string_right(s, INT32_MAX); }},
        {"MID$ 1", [](RtString* s) { return rt::string_mid(s, 1, 0, 0); }},
        {"MID$ 1,2", [](RtString* s) { return rt::string_mid(s, 1, 2, 1); }},
        {"MID$ 0,3", [](RtString* s) { return rt::string_mid(s, 0, 3, 1); }},
        {"MID$ min", [](RtString* s) { return rt::string_mid(s, INT32_MIN, 0, 0); }},
    };
    // Unlike the previous test, ownable is included, so even an own-able argument comes back as
    // itself when nothing would change.
    for (Kind kind : {Kind::variable, Kind::literal, Kind::ownable, Kind::fixed, Kind::low_memory}) {
        for (const auto& [name, apply] : unchanged) {
            const Argument argument = make(kind, "ab");
            EXPECT_EQ(apply(argument.s), argument.s) << name << " kind " << static_cast<int>(kind);
            EXPECT_EQ(text_of(argument.s), "ab");
        }
        const Argument empty = make(kind, "");
        EXPECT_EQ(rt::string_ucase(empty.s), empty.s);
        EXPECT_EQ(rt::string_lcase(empty.s), empty.s);
    }
}

TEST_F(StringFunctions, CaseChangesOnlyAsciiLetters) {
    std::string every_byte;
    // Byte b sits at index b, so every_byte[b] == b and the expected strings can be edited by
    // index.
    for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
    std::string upper = every_byte;
    std::string lower = every_byte;
    // Only indexes 'a' to 'z' change; for example 97 becomes 65. Every byte outside the two letter
    // ranges, bytes above 127 included, must pass through unchanged.
    for (int b = 'a'; b <= 'z'; ++b) upper[b] = static_cast<char>(b - 32);
    for (int b = 'A'; b <= 'Z'; ++b) lower[b] = static_cast<char>(b + 32);
    EXPECT_EQ(text_of(rt::string_ucase(literal(every_byte))), upper);
    EXPECT_EQ(text_of(rt::string_lcase(literal(every_byte))), lower);
    EXPECT_EQ(text_of(rt::string_ucase(literal("caf\x82 \xe9t\xe9"))), "CAF\x82 \xe9T\xe9");
}

// Only the space byte is trimmed. A tab or a NUL stops the trim, so " \0 " loses just the space on
// the side being trimmed.
TEST_F(StringFunctions, TrimsRemoveSpacesOnly) {
    EXPECT_EQ(text_of(rt::string_ltrim(literal("    "))), "");
    EXPECT_EQ(text_of(rt::string_rtrim(literal("    "))), "");
    EXPECT_EQ(text_of(rt::string_rtrim(literal("A\t"))), "A\t");
    EXPECT_EQ(text_of(rt::string_ltrim(literal("\t A"))), "\t A");
    EXPECT_EQ(text_of(rt::string_ltrim(literal(" \0 "s))), "\0 "s);
    EXPECT_EQ(text_of(rt::string_rtrim(literal(" \0 "s))), " \0"s);
}

struct CountCase {
    int32_t n;
    const char* left;
    const char* right;
};

// Counts of 0 or less give "", and counts of 5 or more give all of "HELLO". The INT32 extremes
// check that the clamp does not overflow.
TEST_F(StringFunctions, LeftAndRightClampTheirCount) {
    const CountCase cases[] = {
        {INT32_MIN, "", ""}, {-1, "", ""}, {0, "", ""}, {2, "HE", "LO"}, {5, "HELLO", "HELLO"},
        {6, "HELLO", "HELLO"}, {INT32_MAX, "HELLO", "HELLO"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(text_of(rt::string_left(literal("HELLO"), c.n)), c.left) << c.n;
        EXPECT_EQ(text_of(rt::string_right(literal("HELLO"), c.n)), c.right) << c.n;
    }
}

// passed is 1 when the count n was given and 0 when MID$ runs from start to the end of the string.
struct MidCase {
    int32_t start;
    int32_t n;
    int32_t passed;
    const char* expected;
};

TEST_F(StringFunctions, MidClampsWithoutErrors) {
    // Out-of-range positions are cut away, not shifted: {0,3} spans positions 0..2, so only 1..2
    // remain ("HE"). {-2,5} spans -2..2, also "HE". {-5,3} ends at -3, so it gives "".
    // {INT32_MIN,INT32_MAX} ends at -2 without overflow, so it also gives "".
    const MidCase cases[] = {
        {2, 3, 1, "ELL"},          {0, 3, 1, "HE"},        {-2, 5, 1, "HE"},
        {-5, 3, 1, ""},            {5, 10, 1, "O"},        {6, 1, 1, ""},
        {2, 0, 1, ""},             {2, -1, 1, ""},         {2, INT32_MAX, 1, "ELLO"},
        {INT32_MIN, INT32_MAX, 1, ""}, {INT32_MAX, 1, 1, ""}, {3, 0, 0, "LLO"},
        {0, 0, 0, "HELLO"},        {INT32_MIN, 0, 0, "HELLO"}, {INT32_MAX, 0, 0, ""},
        {5, 0, 0, "O"},            {6, 0, 0, ""},
    };
    for (const MidCase& c : cases) {
        EXPECT_EQ(text_of(rt::string_mid(literal("HELLO"), c.start, c.n, c.passed)), c.expected)
            << c.start << "," << c.n << " passed " << c.passed;
    }
    EXPECT_EQ(text_of(rt::string_mid(literal(""), 1, 1, 1)), "");
    // No case raises an error, not even the empty source or the INT32 extremes.
    EXPECT_EQ(rt::errors.new_error, 0u);
}

TEST_F(StringFunctions, ChrGivesOneByteOrErrorFive) {
    EXPECT_EQ(text_of(rt::string_chr(0)), "\0"s);
    EXPECT_EQ(text_of(rt::string_chr(255)), "\xff");
    EXPECT_EQ(rt::errors.new_error, 0u);
    // Each code outside 0..255 still returns an empty temporary descriptor rather than null, and
    // it raises error 5.
    for (int32_t code : {256, -1, INT32_MIN, INT32_MAX}) {
        RtString* s = rt::string_chr(code);
        EXPECT_EQ(s->length, 0) << code;
        EXPECT_TRUE(s->is_temporary) << code;
        EXPECT_EQ(take_error(), 5u) << code;
    }
}

// Negative counts give "" with no error; only a byte value above 255, as in STRING$(2, 256),
// raises error 5.
TEST_F(StringFunctions, SpaceAndStringRepeatAByte) {
    EXPECT_EQ(text_of(rt::string_space(3)), "   ");
    EXPECT_EQ(text_of(rt::string_space(-5)), "");
    EXPECT_EQ(text_of(rt::string_space(INT32_MIN)), "");
    EXPECT_EQ(text_of(rt::string_string(3, 0)), "\0\0\0"s);
    EXPECT_EQ(text_of(rt::string_string(2, 200)), "\xc8\xc8");
    EXPECT_EQ(text_of(rt::string_string(-1, 65)), "");
    EXPECT_EQ(rt::errors.new_error, 0u);
    EXPECT_EQ(text_of(rt::string_string(2, 256)), "");
    EXPECT_EQ(take_error(), 5u);
}

// passed is 0 when no start was given, so the search begins at position 1. expected is the 1-based
// position of the match, or 0 when there is none.
struct InstrCase {
    int32_t start;
    int32_t passed;
    std::string s;
    std::string t;
    int32_t expected;
};

TEST_F(StringFunctions, InstrFindsTheFirstOccurrenceAtOrAfterStart) {
    // An empty t matches at the start while the start lies within s: {3,1} gives 3, but {4,1} and
    // an empty s give 0. "AAAB" finding "AAB" at 2, and "ABABX" finding "ABX" at 3, show that the
    // search moves on one byte after a partial match fails.
    const InstrCase cases[] = {
        {0, 0, "ABC", "", 1},
        {5, 1, "ABC", "", 0},
        {0, 1, "ABC", "B", 2},
        {0, 0, "", "", 0},
        {0, 0, "NORTH OR WEST", "WEST", 10},
        {2, 1, "ABCABC", "ABC", 4},
        {3, 1, "ABC", "", 3},
        {4, 1, "ABC", "", 0},
        {-1, 1, "ABC", "", 0},
        {0, 0, "ABC", "ABCD", 0},
        {0, 0, "AAAB", "AAB", 2},
        {2, 1, "ABC", "BC", 2},
        {3, 1, "ABC", "BC", 0},
        {0, 0, "A\0B\0C"s, "\0C"s, 4},
        {0, 0, "\xff\xfe", "\xfe", 2},
        {INT32_MAX, 1, "ABC", "A", 0},
        {INT32_MIN, 1, "ABC", "C", 3},
        {0, 0, "ABABX", "ABX", 3},
        {0, 0, "AB", "B", 2},
        {0, 0, "ABA", "AB", 1},
        {0, 0, "XXA", "AB", 0},
    };
    for (const InstrCase& c : cases) {
        EXPECT_EQ(rt::string_instr(c.start, literal(c.s), literal(c.t), c.passed), c.expected)
            << c.start << " '" << c.s << "' '" << c.t << "'";
    }
}

TEST_F(StringFunctions, InstrNeverMatchesPastTheEndOfTheString) {
    // The bytes after the string would complete the match.
    static const uint8_t bytes[] = {'A', 'B', 'C', 'A', 'B', 'C'};
    // The descriptor covers only the first 4 bytes, "ABCA", while "BC" follows in memory.
    RtString* s = rt::string_from_literal(bytes, 4);
    // "AB" would fit at position 4 only by reading byte 5, and "CAB" at 3 would need byte 5 too,
    // so both give 0. "CA" at 3 lies inside the 4 bytes and is found.
    EXPECT_EQ(rt::string_instr(2, s, literal("AB"), 1), 0);
    EXPECT_EQ(rt::string_instr(1, s, literal("CAB"), 1), 0);
    EXPECT_EQ(rt::string_instr(1, s, literal("CA"), 1), 3);
}

TEST_F(StringFunctions, InstrAndComparisonsLeaveTheirTemporariesToTheStatementEnd) {
    RtString* a = ownable("AB");
    RtString* b = ownable("B");
    // a and b are own-able temporaries. The checks below show that none of these calls drops them
    // or changes a's text; they are still registered with a nonzero temp_index, and TearDown
    // releases them.
    rt::string_instr(1, a, b, 0);
    rt::string_equal(a, b);
    rt::string_less(a, b);
    rt::string_asc(a, 1, 0);
    EXPECT_NE(a->temp_index, 0u);
    EXPECT_NE(b->temp_index, 0u);
    EXPECT_EQ(text_of(a), "AB");
}

TEST_F(StringFunctions, AscReadsAnUnsignedByteOrRaisesErrorFive) {
    // With passed 0 the first byte is read; with 3 and 1 the third byte is read. "\xe9" giving 233
    // shows the byte is read as unsigned.
    EXPECT_EQ(rt::string_asc(literal("A"), 0, 0), 65);
    EXPECT_EQ(rt::string_asc(literal("ABC"), 3, 1), 67);
    EXPECT_EQ(rt::string_asc(literal("\xe9"), 0, 0), 233);
    EXPECT_EQ(rt::errors.new_error, 0u);
    EXPECT_EQ(rt::string_asc(literal(""), 0, 0), 0);
    EXPECT_EQ(take_error(), 5u);
    // Positions outside 1..3 return 0 and raise error 5, and so does an empty string.
    for (int32_t position : {0, 4, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(rt::string_asc(literal("ABC"), position, 1), 0) << position;
        EXPECT_EQ(take_error(), 5u) << position;
    }
}

struct CompareCase {
    std::string a;
    std::string b;
    int order;  // -1: a < b, 0: equal, 1: a > b
};

TEST_F(StringFunctions, ComparisonsGiveMinusOneForTrue) {
    // Order is by unsigned byte, with a shorter string first when it is a prefix of the other. So
    // "\x80" > "\x7f", "a" > "A" (97 > 65), and "A\0" > "A", because a NUL still counts as a byte.
    const CompareCase cases[] = {
        {"", "", 0},        {"a", "A", 1},         {"AB", "ABC", -1}, {"B", "AZZ", 1},
        {"", "A", -1},      {"\x80", "\x7f", 1},   {"A\0"s, "A", 1},  {"A\0B"s, "A\0C"s, -1},
        {"SAME", "SAME", 0}, {"\xff", "\xff\x00"s, -1},
    };
    for (const CompareCase& c : cases) {
        RtString* a = literal(c.a);
        RtString* b = literal(c.b);
        const std::string what = "'" + c.a + "' vs '" + c.b + "'";
        // Each comparison returns -1 for true and 0 for false, and all six are derived from the
        // same order value.
        EXPECT_EQ(rt::string_equal(a, b), c.order == 0 ? -1 : 0) << what;
        EXPECT_EQ(rt::string_not_equal(a, b), c.order != 0 ? -1 : 0) << what;
        EXPECT_EQ(rt::string_less(a, b), c.order < 0 ? -1 : 0) << what;
        EXPECT_EQ(rt::string_greater(a, b), c.order > 0 ? -1 : 0) << what;
        EXPECT_EQ(rt::string_less_equal(a, b), c.order <= 0 ? -1 : 0) << what;
        EXPECT_EQ(rt::string_greater_equal(a, b), c.order >= 0 ? -1 : 0) << what;
    }
}

struct MidStatementCase {
    int32_t start;
    int32_t n;
    int32_t passed;
    std::string src;
    const char* expected;  // from "ABCDEFG"
};

TEST_F(StringFunctions, MidStatementOverwritesInPlaceWithoutChangingTheLength) {
    // The write covers positions start onward, or only n bytes when passed is 1, and it keeps only
    // positions 1..7. {0,0,0,"xyz"} drops x at position 0 and writes yz at 1..2. {-1,5,1,"xyz"}
    // lands z at 1. {6,0,0,"xyz"} fits only "xy". A longer source is cut at length 7.
    const MidStatementCase cases[] = {
        {3, 0, 0, "xy", "ABxyEFG"},       {3, 1, 1, "xy", "ABxDEFG"},   {6, 0, 0, "xyz", "ABCDExy"},
        {0, 0, 0, "xyz", "yzCDEFG"},      {-1, 5, 1, "xyz", "zBCDEFG"}, {8, 0, 0, "x", "ABCDEFG"},
        {2, 0, 1, "x", "ABCDEFG"},        {2, -1, 1, "x", "ABCDEFG"},   {1, 0, 0, "", "ABCDEFG"},
        {INT32_MIN, 0, 0, "x", "ABCDEFG"}, {1, 0, 0, "0123456789", "0123456"},
        {7, INT32_MAX, 1, "xyz", "ABCDEFx"}, {-2, 0, 0, "xyz", "ABCDEFG"},
    };
    for (const MidStatementCase& c : cases) {
        RtString* dest = variable("ABCDEFG");
        // Kept so the check below shows the statement wrote into the existing bytes and did not
        // reallocate.
        uint8_t* const data = dest->data;
        rt::string_mid_statement(dest, c.start, c.n, literal(c.src), c.passed);
        EXPECT_EQ(text_of(dest), c.expected) << c.start << "," << c.n << " = " << c.src;
        EXPECT_EQ(dest->data, data);
        rt::string_free(dest);
    }
    EXPECT_EQ(rt::errors.new_error, 0u);
}

TEST_F(StringFunctions, StatementsNeverWriteIntoALiteralAndDoNothingWhileAnErrorIsPending) {
    static const char text[] = "ABC";
    // The target wraps a static char array, so the test can check afterwards that the array's
    // bytes were never written.
    RtString* target = rt::string_from_text(text);
    rt::string_mid_statement(target, 1, 0, literal("x"), 0);
    EXPECT_EQ(take_error(), 5u);
    rt::string_lset(target, literal("x"));
    EXPECT_EQ(take_error(), 5u);
    rt::string_rset(target, literal("x"));
    EXPECT_EQ(take_error(), 5u);
    EXPECT_STREQ(text, "ABC");

    RtString* v = variable("ABC");
    // With error 9 pending, the three statements leave v unchanged, and the pending error stays 9
    // rather than being replaced.
    rt::errors.new_error = 9;
    rt::string_mid_statement(v, 1, 0, literal("x"), 0);
    rt::string_lset(v, literal("x"));
    rt::string_rset(v, literal("x"));
    EXPECT_EQ(text_of(v), "ABC");
    EXPECT_EQ(take_error(), 9u);
}

TEST_F(StringFunctions, AnEmptyFixedStringOverNoBytesWorksAsSourceAndTarget) {
    // A fixed descriptor over null with length 0 still gets a non-null data pointer. Every call
    // below must then treat it as empty on either side, and INSTR of an empty target given no
    // start gives 1.
    RtString* none = rt::string_new_fixed(nullptr, 0);
    EXPECT_NE(none->data, nullptr);
    EXPECT_EQ(none->length, 0);
    RtString* dest = variable("ABC");
    rt::string_mid_statement(dest, -2, 0, none, 0);
    rt::string_mid_statement(none, 1, 0, dest, 0);
    rt::string_lset(none, dest);
    rt::string_rset(none, dest);
    rt::string_assign(none, dest);
    EXPECT_EQ(text_of(dest), "ABC");
    EXPECT_EQ(none->length, 0);
    EXPECT_EQ(rt::string_instr(1, dest, none, 0), 1);
    rt::string_free(none);
    rt::string_free(dest);
}

TEST_F(StringFunctions, LsetAndRsetPadAFixedStringAndKeepItsLength) {
    uint8_t bytes[5];
    RtString* fixed = rt::string_new_fixed(bytes, 5);
    // LSET pads on the right with spaces and RSET pads on the left. A longer source keeps its
    // first 5 bytes in both, and an empty source fills all 5 bytes with spaces. The same fixed
    // string is reused, since each statement rewrites all 5 bytes.
    const std::pair<std::string, std::pair<const char*, const char*>> cases[] = {
        {"ab", {"ab   ", "   ab"}},
        {"abcdefg", {"abcde", "abcde"}},
        {"", {"     ", "     "}},
        {"abcde", {"abcde", "abcde"}},
    };
    for (const auto& [src, expected] : cases) {
        rt::string_lset(fixed, literal(src));
        EXPECT_EQ(text_of(fixed), expected.first) << src;
        rt::string_rset(fixed, literal(src));
        EXPECT_EQ(text_of(fixed), expected.second) << src;
    }
    rt::string_free(fixed);
}

TEST_F(StringFunctions, TheCommandChainCopiesTheVariableOnceAndTakesTheTemporaryOver) {
    RtString* command = variable("  look around  ");
    const rt::StringStorageView before = rt::string_storage_view();
    const uint64_t in_use = string_checks::descriptors_in_use();

    // UCASE$ must copy the variable into a new temporary. RTRIM$ and LTRIM$ then change that
    // temporary in place, and the assignment takes it over.
    rt::string_assign(command, rt::string_ltrim(rt::string_rtrim(rt::string_ucase(command))));
    rt::release_temporaries(1);

    EXPECT_EQ(text_of(command), "LOOK AROUND");
    const rt::StringStorageView after = rt::string_storage_view();
    // The 15 bytes of "  look around  " plus 32, the same 32 that the later CHR$ test counts for
    // its single byte.
    EXPECT_EQ(after.heap.used, before.heap.used + 15 + 32) << "one copy, by UCASE$";
    // The data points 2 bytes into the UCASE$ copy, just past the two leading spaces that LTRIM$
    // dropped. This shows the variable took over that block instead of copying it again.
    EXPECT_EQ(command->data, before.heap.base + before.heap.used + 2) << "trimmed in place, then taken over";
    // Every descriptor made during the chain has been returned, so the count matches the one taken
    // before.
    EXPECT_EQ(string_checks::descriptors_in_use(), in_use);
}

TEST_F(StringFunctions, AppendingACharacterCostsOneNewStringAndNoCopyIntoTheVariable) {
    RtString* typed = variable("LOO");
    const size_t used = rt::string_storage_view().heap.used;
    // CHR$ allocates 33 bytes first, the concatenation is allocated right after it, and the
    // assignment takes the concatenation over.
    rt::string_assign(typed, rt::string_concat(typed, rt::string_chr('K')));
    rt::release_temporaries(1);
    EXPECT_EQ(text_of(typed), "LOOK");
    // CHR$ takes 1 + 32 bytes, the joined string follows it and typed now owns it.
    EXPECT_EQ(typed->data, rt::string_storage_view().heap.base + used + 33);
}

}  // namespace
