// The lines of standard input: which belong to the front end, and the keys a line types where the
// game waits. Key codes are the characters' own and Enter's 13.
#include <gtest/gtest.h>

#include "plain/line_input.h"

namespace plain {
namespace {

TEST(LineInput, LinesStartingWithASlashBelongToTheFrontEnd) {
    const std::pair<std::string_view, LineRequest> rows[] = {
        {"/time", LineRequest::time_left},
        {"/TIME", LineRequest::time_left},
        {"/Time  ", LineRequest::time_left},
        {"/again", LineRequest::again},
        {"/AGAIN", LineRequest::again},
        {"/timer", LineRequest::unknown},
        {"/time now", LineRequest::unknown},
        {"/", LineRequest::unknown},
        {"/help", LineRequest::unknown},
        {" /time", LineRequest::game},  // only a slash at the very start
        {"time", LineRequest::game},
        {"", LineRequest::game},
        {"look / around", LineRequest::game},
    };
    for (const auto& [line, request] : rows) EXPECT_EQ(line_request(line), request) << "'" << line << "'";
    EXPECT_EQ(unknown_request_answer("/help me"),
              "Unknown /help: /time says the time left, /again shows the screen again.");
}

TEST(LineInput, LineEndsOfFilesAndTerminalsAreTakenOff) {
    EXPECT_EQ(without_line_end("west\n"), "west");
    EXPECT_EQ(without_line_end("west\r\n"), "west");
    EXPECT_EQ(without_line_end("\r\n"), "");
    EXPECT_EQ(without_line_end("west"), "west");
    EXPECT_EQ(without_line_end("a b \n"), "a b ");
}

TEST(LineInput, KeysTypedWhereTheGameWaits) {
    using Keys = std::vector<int32_t>;
    struct Row {
        std::string_view line;
        Wait wait;
        Keys keys;
    };
    const Row rows[] = {
        {"west", Wait::prompt, {'w', 'e', 's', 't', 13}},
        {"", Wait::prompt, {13}},
        {"Go North", Wait::prompt, {'G', 'o', ' ', 'N', 'o', 'r', 't', 'h', 13}},
        {"a\tb", Wait::prompt, {'a', ' ', 'b', 13}},
        // What no keyboard types is left out: control characters, UTF-8 bytes.
        {"a\x01\x7f\xC3\xA9z", Wait::prompt, {'a', 'z', 13}},
        {"why?", Wait::prompt, {'w', 'h', 'y', '?', 13}},
        {"", Wait::key, {13}},
        {"west", Wait::key, {13}},
        {"west", Wait::none, {}},
    };
    for (const Row& row : rows) EXPECT_EQ(keys_for_line(row.line, row.wait), row.keys) << "'" << row.line << "'";
    // A long line is typed whole, every key of it: the pace, not the line, keeps keys from being lost.
    const std::string long_line(300, 'x');
    const Keys keys = keys_for_line(long_line, Wait::prompt);
    ASSERT_EQ(keys.size(), 301u);
    EXPECT_EQ(keys.front(), 'x');
    EXPECT_EQ(keys[299], 'x');
    EXPECT_EQ(keys.back(), 13);
}

}  // namespace
}  // namespace plain
