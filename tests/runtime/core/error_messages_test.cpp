/*
 * Checks the runtime's error texts: the message for each error number, the box shown for fatal
 * numbers, and the dialog built from number, line, include line and file name. Numbers without an
 * entry of their own fall back to a fixed text rather than an empty one.
 */
#include "runtime/core/error_messages.h"

#include <gtest/gtest.h>

namespace {

// 11 gives Unprintable error here even though fatal_error_box gives it its own text below. The
// cases reach 4'000'000'000 to show that large unsigned numbers fall back too.
TEST(ErrorMessages, DialogMessagesComeFromTheTableAndEverythingElseIsUnprintable) {
    const struct {
        uint32_t number;
        const char* message;
    } cases[] = {
        {1, "NEXT without FOR"},       {3, "RETURN without GOSUB"},
        {5, "Illegal function call"},  {6, "Overflow"},
        {7, "Out of memory"},          {9, "Subscript out of range"},
        {11, "Unprintable error"},     {13, "Type mismatch"},
        {14, "Out of string space"},   {51, "Internal error"},
        {15, "Unprintable error"},     {0, "Unprintable error"},
        {73, "Feature unavailable"},   {76, "Path not found"},
        {77, "Unprintable error"},     {257, "Unprintable error"},
        {258, "Invalid handle"},       {300, "Memory region out of range"},
        {313, "Source and destination memory have been freed"},
        {314, "Unprintable error"},    {4'000'000'000u, "Unprintable error"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::error_message(c.number), c.message) << c.number;
}

// 257 and 502 to 518 say Out of memory under a numbered title. For 502 to 518 the title number is
// the error minus 500, so 512 gives #12. The other fatal numbers use the plain title.
TEST(ErrorMessages, FatalNumbersHaveTheirOwnBoxes) {
    const struct {
        int64_t number;
        const char* text;
        const char* title;
    } cases[] = {
        {257, "Out of memory", "Critical Error #1"},
        {502, "Out of memory", "Critical Error #2"},
        {512, "Out of memory", "Critical Error #12"},
        {518, "Out of memory", "Critical Error #18"},
        {11, "Division by zero", "Critical Error"},
        {256, "Out of stack space", "Critical Error"},
        {259, "Cannot find dynamic library file", "Critical Error"},
        {260, "Sub/Function does not exist in dynamic library", "Critical Error"},
        {261, "Sub/Function does not exist in dynamic library", "Critical Error"},
        {262, "Function unavailable in CIRRAN", "Critical Error"},
        {263, "Paths/Filename illegal in CIRRAN", "Critical Error"},
        {270, "_GL command called outside of SUB _GL's scope", "Critical Error"},
        {271, "END/SYSTEM called within SUB _GL's scope", "Critical Error"},
    };
    for (const auto& c : cases) {
        const auto box = rt::fatal_error_box(c.number);
        ASSERT_TRUE(box.has_value()) << c.number;
        EXPECT_EQ(box->text, c.text) << c.number;
        EXPECT_EQ(box->title, c.title) << c.number;
    }
    // Neighbours of the fatal ranges (501, 519, 258 and 264) and the negative -257 get no box.
    for (int64_t ordinary : {0, 1, 5, 9, 255, 258, 264, 300, 305, 501, 519, -257}) {
        EXPECT_FALSE(rt::fatal_error_box(ordinary).has_value()) << ordinary;
    }
}

TEST(ErrorMessages, OrdinaryDialogNamesLineMessageAndAsksToContinue) {
    const auto dialog = rt::error_dialog_text(9, 123, 0, nullptr);
    EXPECT_EQ(dialog.title, "Unhandled Error #9");
    EXPECT_EQ(dialog.body, "Line: 123 (in main module)\nSubscript out of range\nContinue?");
    EXPECT_FALSE(dialog.critical);

    const auto unlisted = rt::error_dialog_text(15, 7, 0, nullptr);
    EXPECT_EQ(unlisted.title, "Unhandled Error #15");
    EXPECT_EQ(unlisted.body, "Line: 7 (in main module)\nUnprintable error\nContinue?");
}

// A critical dialog keeps the number in its title but drops the Continue? line. Of the numbers
// tried, 305 is critical, while 299 and 314 are not.
TEST(ErrorMessages, CriticalDialogHasNoQuestion) {
    const auto dialog = rt::error_dialog_text(305, 40, 0, nullptr);
    EXPECT_EQ(dialog.title, "Critical Error #305");
    EXPECT_EQ(dialog.body, "Line: 40 (in main module)\nSource memory has been freed");
    EXPECT_TRUE(dialog.critical);
    EXPECT_FALSE(rt::error_dialog_text(299, 1, 0, nullptr).critical);
    EXPECT_FALSE(rt::error_dialog_text(314, 1, 0, nullptr).critical);
}

TEST(ErrorMessages, IncludedLinesNameTheirFile) {
    const auto dialog = rt::error_dialog_text(5, 123, 17, "extra.bi");
    EXPECT_EQ(dialog.body, "Line: 17 (in extra.bi)\nIllegal function call\nContinue?");
}

}  // namespace
