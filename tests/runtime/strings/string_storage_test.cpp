// The string storage: descriptors, the heap with its slack, take-over, in-place copies and
// relocation, compaction and growth, temporaries and their release, the low-memory constants.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <vector>

#include "runtime/core/emulated_memory.h"
#include "runtime/strings/low_memory_strings.h"
#include "runtime/strings/static_area.h"
#include "runtime/strings/string_area.h"
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_storage.h"
#include "runtime/strings/string_storage_view.h"
#include "runtime/strings/temporary_list.h"
#include "string_storage_checks.h"
#include "string_test_fixture.h"

namespace {

using rt::RtString;

// Each test starts from freshly initialised storage through StringTest::SetUp, and on teardown
// asks string_checks::storage_problem for a report, so every test also checks that the storage is
// still consistent after its last step.
class StringStorage : public StringTest {
protected:
    // The view is returned by value, so tests call view() again after each step to read the
    // current counters; a view kept in a local, as in the first test, holds the state at the time
    // it was taken.
    static rt::StringStorageView view() { return rt::string_storage_view(); }
    // This is the byte distance of a string's data from the heap base, so it is used only on
    // strings whose bytes lie in the heap.
    static size_t offset(const RtString* s) { return static_cast<size_t>(s->data - view().heap.base); }
    void TearDown() override {
        // An empty report means no problem was found; the check runs before the base TearDown
        // resets the core state.
        EXPECT_EQ(string_checks::storage_problem(), "");
        StringTest::TearDown();
    }
};

// A temp_count of one means slot 0 of the temporary list is never used, so a temp_index of 0 marks
// a string that is not listed as a temporary.
TEST_F(StringStorage, StartsWithAnEmptyHeapTheTwoLowMemoryConstantsAndTempCountOne) {
    const rt::StringStorageView v = view();
    EXPECT_EQ(v.heap.limit, 1'048'576u);
    EXPECT_EQ(v.heap.used, 0u);
    EXPECT_EQ(v.heap.list_count, 0u);
    EXPECT_EQ(v.heap.list_capacity, 65'535u);
    EXPECT_EQ(v.temp_count, 1u);
    EXPECT_EQ(v.temp_capacity, 65'535u);
    EXPECT_EQ(v.static_block_end - v.static_block_start, 1'048'576);

    const RtString* empty = rt::empty_string_constant();
    const RtString* space = rt::space_string_constant();
    EXPECT_EQ(empty->length, 0);
    EXPECT_EQ(text_of(space), " ");
    EXPECT_TRUE(empty->in_low_memory && space->in_low_memory);
    // Bytes from offset 256 of the area at 0x500, each followed by 32 bytes of slack; slots from
    // the top down below 8 reserved bytes, holding (length, offset).
    const uint32_t area = rt::EmulatedMemory::low_memory_strings;
    EXPECT_EQ(empty->data, rt::emulated_memory.at(area + 256));
    EXPECT_EQ(space->data, rt::emulated_memory.at(area + 288));
    EXPECT_EQ(rt::emulated_memory.byte(area + 288), ' ');
    // Each slot is four bytes: 65,536 less the 8 reserved bytes is 65,528, so the first slot
    // starts at 65,524 and the second at 65,520.
    EXPECT_EQ(empty->low_memory_slot_offset, 65'524);
    EXPECT_EQ(space->low_memory_slot_offset, 65'520);
    EXPECT_EQ(rt::emulated_memory.word(area + 65'524), 0);
    EXPECT_EQ(rt::emulated_memory.word(area + 65'526), 256);
    EXPECT_EQ(rt::emulated_memory.word(area + 65'520), 1);
    EXPECT_EQ(rt::emulated_memory.word(area + 65'522), 288);
    // The 8 reserved bytes at the top of the area stay zero.
    for (uint32_t i = 65'528; i < 65'536; ++i) EXPECT_EQ(rt::emulated_memory.byte(area + i), 0) << i;
}

TEST_F(StringStorage, NewStringsFollowEachOtherWithThirtyTwoBytesOfSlack) {
    RtString* a = rt::string_new(10, false);
    RtString* b = rt::string_new(0, true);
    RtString* c = rt::string_new(5, false);
    EXPECT_EQ(offset(a), 0u);
    EXPECT_EQ(offset(b), 42u);
    EXPECT_EQ(offset(c), 74u);
    // The used count includes the slack after the last string: c starts at 74, and 74 + 5 + 32 =
    // 111.
    EXPECT_EQ(view().heap.used, 111u);
    EXPECT_EQ(view().heap.list_count, 3u);
    // Only b asked to be temporary, so it takes the first usable temporary slot, 1.
    EXPECT_EQ(b->temp_index, 1u);
    EXPECT_EQ(view().temp_count, 2u);
}

TEST_F(StringStorage, FreedDescriptorIsReusedFirstAndZeroFilled) {
    RtString* a = rt::string_new(3, true);
    rt::string_free(a);
    EXPECT_EQ(view().next_free_descriptor, a);
    RtString* b = rt::string_from_text("x");
    EXPECT_EQ(b, a);
    // A read-only text takes no heap bytes; the reused descriptor carries its new use, read-only
    // and temporary slot 1, with no state left over from a.
    EXPECT_EQ(b->list_index, 0u);
    EXPECT_EQ(b->is_read_only, 1);
    EXPECT_EQ(b->temp_index, 1u);
    EXPECT_EQ(view().free_descriptors, 0u);
}

TEST_F(StringStorage, FreeingTheLastStringsMovesHeapUsedBackBehindTheLastLiveOneWithItsSlack) {
    RtString* a = rt::string_new(10, false);
    RtString* b = rt::string_new(20, false);
    RtString* c = rt::string_new(30, false);
    rt::string_free(b);
    // a holds bytes 0 to 10, b starts at 42, c starts at 42 + 52 = 94, and 94 + 62 = 156.
    EXPECT_EQ(view().heap.used, 42u + 52 + 62) << "a freed middle string leaves heap_used alone";
    EXPECT_EQ(view().heap.list_count, 3u);
    rt::string_free(c);
    // Popping c's mark exposes b's mark, which was already released, so it is popped as well and
    // only a's entry remains.
    EXPECT_EQ(view().heap.list_count, 1u) << "released marks at the end are popped";
    EXPECT_EQ(view().heap.used, 42u);
    rt::string_free(a);
    EXPECT_EQ(view().heap.used, 0u);
    EXPECT_EQ(view().heap.list_count, 0u);
}

TEST_F(StringStorage, AssigningTheEmptyLiteralKeepsTheVariablesHeapPosition) {
    RtString* v = variable("HELLO");
    uint8_t* const data = v->data;
    const uint32_t position = v->list_index;
    // An empty source needs no new bytes, so the variable keeps its bytes and its live-list entry
    // with a length of 0.
    rt::string_assign(v, literal(""));
    EXPECT_EQ(v->length, 0);
    EXPECT_EQ(v->data, data);
    EXPECT_EQ(v->list_index, position);
    EXPECT_EQ(view().heap.list[position], v);
}

TEST_F(StringStorage, AssigningATemporaryHandsItsBytesToTheVariableAndItsDescriptorToThePool) {
    RtString* v = variable("old");
    const uint32_t old_position = v->list_index;
    RtString* t = rt::string_space(4);
    uint8_t* const bytes = t->data;
    const uint32_t t_position = t->list_index;
    // This confirms that t is listed as a temporary before the take-over hands its bytes to v.
    ASSERT_EQ(view().temp_count, 2u);

    rt::string_assign(v, t);
    EXPECT_EQ(v->data, bytes);
    EXPECT_EQ(text_of(v), "    ");
    EXPECT_EQ(v->list_index, t_position);
    EXPECT_EQ(view().heap.list[t_position], v);
    EXPECT_EQ(view().heap.list[old_position], nullptr) << "the old bytes are abandoned";
    EXPECT_EQ(view().next_free_descriptor, t);
    EXPECT_EQ(view().temp_count, 1u);
}

TEST_F(StringStorage, AppendingACharacterTakesOverTheJoinedStringAndCompactionReclaimsTheHole) {
    RtString* filler = variable("before");
    RtString* a = variable("ABC");
    const size_t a_offset = offset(a);
    const uint32_t a_position = a->list_index;

    // CHR$ makes the temporary "A", and the concatenation makes a further temporary "ABCA" after
    // it; the assignment takes over the joined string, and the release frees the CHR$ temporary.
    rt::string_assign(a, rt::string_concat(a, rt::string_chr(65)));
    rt::release_temporaries(1);
    EXPECT_EQ(text_of(a), "ABCA");
    EXPECT_EQ(view().heap.list[a_position], nullptr) << "a's old bytes are a hole";
    EXPECT_GT(offset(a), a_offset + 3 + 32) << "the CHR$ string sits between the hole and a's new bytes";
    EXPECT_EQ(view().temp_count, 1u);

    // a's old bytes and the CHR$ string's bytes leave a gap of more than 32 bytes before a, so
    // compaction moves a down.
    rt::compact_string_area(rt::string_heap);
    EXPECT_EQ(text_of(filler), "before");
    EXPECT_EQ(offset(a), offset(filler) + 6) << "a moves down to the end of the string before it";
    EXPECT_EQ(text_of(a), "ABCA");
    // The last string keeps no slack after compaction, so the used count ends exactly at a's last
    // byte.
    EXPECT_EQ(view().heap.used, offset(a) + 4);
}

TEST_F(StringStorage, CompactionLeavesGapsOfThirtyTwoBytesOrLessAlone) {
    RtString* a = rt::string_new(8, false);
    RtString* b = rt::string_new(8, false);  // 32 bytes after a: stays
    RtString* gone = rt::string_new(1, false);
    RtString* c = rt::string_new(8, false);  // 8 + 32 + 1 + 32 after b: moves
    rt::string_free(gone);
    const size_t b_offset = offset(b);
    // Worked offsets: a occupies 0 to 8, b starts at 40, gone starts at 80, and c starts at 113.
    // The gap before b is 32 bytes and stays, while the gap before c is 65 bytes and closes to b's
    // end at 48.
    rt::compact_string_area(rt::string_heap);
    EXPECT_EQ(offset(a), 0u);
    EXPECT_EQ(offset(b), b_offset);
    EXPECT_EQ(offset(c), b_offset + 8);
}

TEST_F(StringStorage, LongerLiteralsToTheLastVariableAreCopiedInPlaceUntilTheHeapEnd) {
    // A filler leaves room for 200 bytes of the last variable before the heap end.
    RtString* filler = rt::string_new(1'048'576 - 32 - 200, false);
    // v is the last string, starting 200 bytes below the limit of 1,048,576.
    RtString* v = rt::string_new(0, false);
    uint8_t* const start = v->data;
    // Because v is last, each longer copy fits between its start and the heap end and is written
    // in place.
    for (size_t length : {10u, 40u, 120u, 200u}) {
        rt::string_assign(v, literal(std::string(length, 'x')));
        EXPECT_EQ(v->data, start) << length;
        EXPECT_EQ(view().heap.used, offset(v) + length) << "the slack after the last string is absorbed";
    }
    const uint32_t heap_size = static_cast<uint32_t>(view().heap.limit);
    // At 201 bytes the copy would run one byte past the limit, so the heap grows and v is
    // relocated to the end of the live list.
    rt::string_assign(v, literal(std::string(201, 'y')));
    EXPECT_EQ(text_of(v), std::string(201, 'y'));
    EXPECT_GT(view().heap.limit, heap_size) << "past the heap end: relocated into a grown heap";
    EXPECT_EQ(view().heap.list[view().heap.list_count - 1], v);
    EXPECT_EQ(offset(v) + 201, view().heap.used) << "a relocated string gets no slack";
    // Growing the heap leaves the filler's length intact.
    EXPECT_EQ(filler->length, 1'048'576 - 232);
}

TEST_F(StringStorage, ALongerCopyRelocatesWhenTheNextLiveStringIsWithinReach) {
    RtString* a = rt::string_new(2, false);
    // a holds offsets 0 to 2, b starts at 34, and after "cd" the used count is 36.
    RtString* b = variable("cd");  // 32 bytes after a's end
    const uint32_t a_position = a->list_index;
    const size_t used = view().heap.used;

    // 35 bytes would reach offset 35, past b's first byte at 34, so a moves to the heap end at 36
    // and its old entry is cleared.
    rt::string_assign(a, literal(std::string(35, 'z')));
    EXPECT_EQ(text_of(a), std::string(35, 'z'));
    EXPECT_EQ(view().heap.list[a_position], nullptr);
    EXPECT_EQ(a->list_index, view().heap.list_count - 1);
    EXPECT_EQ(offset(a), used);
    EXPECT_EQ(view().heap.used, used + 35) << "a relocated string gets no slack";
    EXPECT_EQ(text_of(b), "cd");
}

TEST_F(StringStorage, ALongerCopyStaysInPlaceWhenItFitsBeforeTheNextLiveString) {
    RtString* a = rt::string_new(2, false);
    RtString* b = variable("cd");
    uint8_t* const start = a->data;
    rt::string_assign(a, literal(std::string(34, 'z')));  // exactly up to b's first byte
    // 34 bytes end exactly at offset 34, where b starts, so the copy stays in place.
    EXPECT_EQ(a->data, start);
    EXPECT_EQ(text_of(a), std::string(34, 'z'));
    EXPECT_EQ(text_of(b), "cd");
}

TEST_F(StringStorage, AVariableFollowedOnlyByFreedStringsBecomesLastAndGrowsInPlace) {
    RtString* a = variable("ab");
    RtString* gone = variable("xy");
    RtString* t = rt::string_new(5, true);  // listed after both
    rt::string_free(gone);
    rt::string_free(t);
    // Freeing t pops its mark and then gone's released mark, which leaves a as the only and last
    // entry.
    ASSERT_EQ(view().heap.list_count, 1u);
    uint8_t* const start = a->data;
    rt::string_assign(a, literal(std::string(100, 'q')));
    EXPECT_EQ(a->data, start);
    EXPECT_EQ(view().heap.used, offset(a) + 100);
}

TEST_F(StringStorage, ConcatenationWithAnEmptyOperandReturnsTheOtherDescriptorItself) {
    RtString* v = variable("left");
    RtString* empty = literal("");
    EXPECT_EQ(rt::string_concat(v, empty), v);
    EXPECT_NE(empty->temp_index, 0u) << "the empty temporary stays listed until the statement ends";
    RtString* right = literal("right");
    EXPECT_EQ(rt::string_concat(literal(""), right), right);

    RtString* w = variable("");
    // The concatenation returns v itself, which is not a temporary, so the assignment copies the
    // bytes rather than taking them over.
    rt::string_assign(w, rt::string_concat(v, literal("")));
    EXPECT_EQ(text_of(w), "left");
    EXPECT_NE(w->data, v->data) << "assigning a variable copies it";
    // This frees the empty literal temporaries created above, leaving only slot 0 counted.
    rt::release_temporaries(1);
    EXPECT_EQ(view().temp_count, 1u);
}

TEST_F(StringStorage, ConcatenationFreesBothTemporaryOperandsAtOnce) {
    RtString* a = rt::string_space(2);
    RtString* b = rt::string_chr(65);
    RtString* joined = rt::string_concat(a, b);
    EXPECT_EQ(text_of(joined), "  A");
    // a took temporary slot 1 and b took slot 2; both descriptors go back to the free pool and
    // their slots are cleared, while the joined string takes slot 3.
    EXPECT_EQ(view().free_descriptors, 2u);
    EXPECT_EQ(joined->temp_index, 3u);
    EXPECT_EQ(view().temporaries[1], nullptr);
    EXPECT_EQ(view().temporaries[2], nullptr);
}

TEST_F(StringStorage, ConcatenationFreesItsTemporaryOperandsOnce) {
    RtString* t = rt::string_space(2);
    const uint64_t in_use = string_checks::descriptors_in_use();
    // The same temporary passed twice is freed only once: t's descriptor goes to the pool and
    // joined takes a new one, so the count is unchanged.
    RtString* joined = rt::string_concat(t, t);
    EXPECT_EQ(text_of(joined), "    ");
    EXPECT_EQ(string_checks::descriptors_in_use(), in_use);
    EXPECT_EQ(view().free_descriptors, 1u);
    rt::release_temporaries(1);
    EXPECT_EQ(string_checks::descriptors_in_use(), 2u) << "only the two constants are left";
}

TEST_F(StringStorage, ReleaseFreesEveryTemporaryAtOrAboveTheMarkAndPassesTheValueThrough) {
    RtString* outer = rt::string_space(1);
    // outer holds slot 1, so the mark is 2; the five CHR$ strings take slots 2 to 6 and the SPACE$
    // string takes slot 7 before it is freed on its own.
    const uint32_t mark = view().temp_count;
    for (int i = 0; i < 5; ++i) rt::string_chr(65 + i);
    rt::string_free(rt::string_space(3));
    // The second argument is passed through unchanged as the return value.
    EXPECT_EQ(rt::release_temporaries(mark, -1), -1);
    EXPECT_EQ(view().temp_count, mark);
    EXPECT_EQ(outer->temp_index, 1u);
    EXPECT_EQ(view().heap.list_count, 1u);
    // Three descriptors remain: the two constants and outer.
    EXPECT_EQ(string_checks::descriptors_in_use(), 3u);
}

TEST_F(StringStorage, ReleaseStopsAtTheMarkEvenBelowAReleasedPosition) {
    rt::string_space(1);
    RtString* consumed = rt::string_space(1);
    // Slots 1 and 2 are taken, so the mark is 3 and the next string takes slot 3.
    const uint32_t mark = view().temp_count;
    rt::string_space(1);
    rt::string_free(consumed);  // a released position just below the mark
    // Slot 2 is released but lies below the mark, so the release must not pop it, and the count
    // stays at 3.
    rt::release_temporaries(mark);
    EXPECT_EQ(view().temp_count, mark);
}

TEST_F(StringStorage, FixedLengthDestinationIsPaddedOrCutAndKeepsItsLength) {
    uint8_t bytes[6] = {};
    // The fixed string's bytes are the caller's 6-byte buffer, not heap bytes.
    RtString* fixed = rt::string_new_fixed(bytes, 6);
    rt::string_assign(fixed, literal("ab"));
    EXPECT_EQ(text_of(fixed), "ab    ");
    RtString* t = rt::string_space(0);
    // t is empty, so the concatenation returns the literal itself; its 8 bytes are cut to the
    // fixed length of 6.
    rt::string_assign(fixed, rt::string_concat(literal("12345678"), t));
    EXPECT_EQ(text_of(fixed), "123456");
    // UCASE$ of a temporary concatenation gives a temporary source, which is copied into the
    // buffer and padded with spaces to 6 bytes.
    rt::string_assign(fixed, rt::string_ucase(rt::string_concat(literal("xy"), literal("z"))));
    EXPECT_EQ(text_of(fixed), "XYZ   ");
    EXPECT_EQ(fixed->data, bytes);
    rt::release_temporaries(1);
    EXPECT_EQ(view().heap.list_count, 0u) << "the temporary source is freed, not taken over";
    rt::string_free(fixed);
    EXPECT_EQ(bytes[0], 'X') << "a fixed string's bytes are not the storage's to free";
}

TEST_F(StringStorage, AssigningAStringToItselfChangesNothing) {
    RtString* v = variable("same");
    rt::string_assign(v, v);
    EXPECT_EQ(text_of(v), "same");
    RtString* t = rt::string_space(2);
    // Assigning a temporary to itself leaves it listed in slot 1 rather than consuming it.
    rt::string_assign(t, t);
    EXPECT_EQ(t->temp_index, 1u);
}

TEST_F(StringStorage, MakingAStringTemporaryListsItOnce) {
    RtString* v = variable("result");
    rt::string_make_temporary(v);
    // The second call finds v already listed, so the temporary count rises only once, to 2.
    rt::string_make_temporary(v);
    EXPECT_EQ(view().temp_count, 2u);
    rt::release_temporaries(1);
    // The release frees v like any temporary: its heap entry is popped and its descriptor goes
    // back to the pool.
    EXPECT_EQ(view().heap.list_count, 0u);
    EXPECT_EQ(view().next_free_descriptor, v);
}

TEST_F(StringStorage, FillingTheHeapBeyondOneMebibyteGrowsItAndKeepsEveryVariable) {
    std::vector<RtString*> variables;
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        // Each text is 5,000 repeated letters plus its index, so every variable is distinct and
        // 300 of them need about 1.5 MB of bytes.
        expected.push_back(std::string(5'000, static_cast<char>('A' + i % 26)) + std::to_string(i));
        variables.push_back(variable(expected.back()));
    }
    const rt::StringStorageView v = view();
    EXPECT_GT(v.heap.limit, 2u * 1'048'576);
    EXPECT_GE(v.heap_growths, 1u);
    // Every variable's text survives the growth of the heap.
    for (size_t i = 0; i < variables.size(); ++i) ASSERT_EQ(text_of(variables[i]), expected[i]) << i;
}

TEST_F(StringStorage, GrowthIsTheRequestPlusTwiceTheOldSize) {
    // One string filling more than half the heap: the next request cannot be met by compaction.
    rt::string_new(1'048'000, false);
    rt::string_new(1'000, false);
    // The first string uses 1,048,000 + 32 = 1,048,032 bytes; the second needs 1,000 + 32 = 1,032,
    // which passes 1,048,576. The new limit is 1,032 + 2 × 1,048,576 = 2,098,184.
    EXPECT_EQ(view().heap.limit, 1'032u + 2 * 1'048'576);
    EXPECT_EQ(view().heap_last_growth_request, 1'032u);
}

TEST_F(StringStorage, TheLiveListIsCompactedWhenFullAndDoubledWhenStillHalfFull) {
    // 65,536 entries, most released by take-over; the next entry compacts the list without growth.
    RtString* v = variable("");
    // Each SPACE$ temporary adds a live-list entry that v takes over, and v's previous entry is
    // cleared, so the list grows by one entry per step.
    for (int i = 0; i < 65'535; ++i) rt::string_assign(v, rt::string_space(1));
    ASSERT_EQ(view().heap.list_count, 65'536u);
    // Compaction keeps only v, which moves to entry 0; the new SPACE$ string takes entry 1, and
    // the take-over then moves v there and clears entry 0. The capacity stays the same because the
    // list is not half full.
    rt::string_assign(v, rt::string_space(2));
    EXPECT_EQ(view().heap.list_capacity, 65'535u);
    EXPECT_EQ(view().heap.list_count, 2u) << "only v was left to keep";
    EXPECT_EQ(view().heap.list[0], nullptr);
    EXPECT_EQ(view().heap.list[1], v);
    EXPECT_EQ(v->list_index, 1u);
    rt::string_free(v);

    std::vector<RtString*> live;
    // 65,537 live entries do not fit in a capacity of 65,535 even after compaction, so the
    // capacity doubles and a second block of descriptors is added.
    for (int i = 0; i < 65'537; ++i) live.push_back(rt::string_new(0, false));
    EXPECT_EQ(view().heap.list_capacity, 131'070u);
    EXPECT_EQ(view().heap.list_count, 65'537u);
    EXPECT_EQ(view().descriptor_blocks, 2u);
    for (RtString* s : live) rt::string_free(s);
    EXPECT_EQ(view().heap.used, 0u);
}

TEST_F(StringStorage, TheTemporaryListDoublesAndOneReleaseEmptiesIt) {
    // Every read-only text is listed as a temporary; 70,000 of them pass 65,535, which doubles the
    // capacity, and with unused slot 0 the count reaches 70,001.
    for (int i = 0; i < 70'000; ++i) rt::string_from_text("t");
    EXPECT_EQ(view().temp_capacity, 131'070u);
    EXPECT_EQ(view().temp_count, 70'001u);
    rt::release_temporaries(1);
    EXPECT_EQ(view().temp_count, 1u);
    EXPECT_EQ(string_checks::descriptors_in_use(), 2u);
}

TEST_F(StringStorage, ReadOnlyTextsAreNotCopied) {
    static const char text[] = "runtime text";
    RtString* s = rt::string_from_text(text);
    // The descriptor points at the caller's text, and the heap stays unused.
    EXPECT_EQ(s->data, reinterpret_cast<const uint8_t*>(text));
    EXPECT_EQ(s->length, 12);
    EXPECT_EQ(rt::string_from_text(nullptr)->length, 0);
    EXPECT_EQ(view().heap.used, 0u);
}

TEST_F(StringStorage, LowMemorySlotFollowsEveryChange) {
    RtString* s = rt::string_new_low_memory(2, false);
    const uint32_t area = rt::EmulatedMemory::low_memory_strings;
    rt::string_assign(s, literal("abcdef"));
    EXPECT_EQ(text_of(s), "abcdef");
    // The slot holds the new length, followed by the data's offset from the area start.
    EXPECT_EQ(rt::emulated_memory.word(area + s->low_memory_slot_offset), 6);
    EXPECT_EQ(rt::emulated_memory.word(area + s->low_memory_slot_offset + 2), s->data - rt::emulated_memory.at(area));
    // The heap temporary's bytes are copied into the low-memory area rather than taken over, and
    // the slot length becomes 1.
    rt::string_assign(s, rt::string_space(1));
    EXPECT_EQ(text_of(s), " ");
    EXPECT_EQ(rt::emulated_memory.word(area + s->low_memory_slot_offset), 1);
    rt::release_temporaries(1);
    EXPECT_EQ(view().heap.list_count, 0u) << "a heap temporary is copied into low memory, then freed";
}

#if GTEST_HAS_DEATH_TEST  // death tests fork a child, which a build without processes (WebAssembly) lacks
using StringStorageDeathTest = StringStorage;

TEST_F(StringStorageDeathTest, LowMemoryAreaFullIsCriticalError513) {
    // With the constants already placed, 65,300 bytes plus their slack cannot fit in the
    // 65,536-byte area.
    EXPECT_EXIT(rt::string_new_low_memory(65'300, false), testing::ExitedWithCode(0), "Critical Error #13");
}

TEST_F(StringStorageDeathTest, LowMemorySlotsMeetingTheBytesIsCriticalError514) {
    const rt::StringAreaView area = view().low_memory;
    // Exactly fills the area up to its new slot; the next slot has no room.
    rt::string_new_low_memory(static_cast<int32_t>(area.limit - area.used - 4 - 32), false);
    // Even a zero-length string needs another 4-byte slot, and no room is left for it.
    EXPECT_EXIT(rt::string_new_low_memory(0, false), testing::ExitedWithCode(0), "Critical Error #14");
}

// A sanitizer's allocator reports an address-space limit itself instead of failing the request.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool allocator_fails_quietly = false;
#else
// Without a sanitizer, a failed request comes back to the runtime, which then reports its own
// critical error.
constexpr bool allocator_fails_quietly = true;
#endif

// Runs what in a process whose address space is limited to 2 GiB, so that a larger request fails.
template <class Action>
void with_little_memory(Action what) {
    // Both the soft and the hard limit are 2 GiB; EXPECT_EXIT runs this inside the child process,
    // so the parent test keeps its limit.
    const rlimit limit{size_t{2} << 30, size_t{2} << 30};
    setrlimit(RLIMIT_AS, &limit);
    what();
}

TEST_F(StringStorageDeathTest, AHeapThatCannotGrowIsCriticalError512) {
    if (!allocator_fails_quietly) GTEST_SKIP() << "the sanitizer's allocator reports the limit itself";
    // INT32_MAX bytes plus slack, and growth of the request plus twice the old size, go past 2
    // GiB.
    EXPECT_EXIT(with_little_memory([] { rt::string_new(INT32_MAX, false); }), testing::ExitedWithCode(0),
                "Critical Error #12");
}

TEST_F(StringStorageDeathTest, AStaticAreaThatCannotGrowIsCriticalError504) {
    if (!allocator_fails_quietly) GTEST_SKIP() << "the sanitizer's allocator reports the limit itself";
    // A request of 3 GiB is larger than the 2 GiB address-space limit by itself.
    EXPECT_EXIT(with_little_memory([] { rt::static_alloc(size_t{3} << 30); }), testing::ExitedWithCode(0),
                "Critical Error #4");
}
#endif

}  // namespace
