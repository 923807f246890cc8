#include "terminal/terminal_size.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

TEST(TerminalSize, ThePageFitsOnlyWhenBothWaysAreLargeEnough) {
    struct Row {
        TerminalSize terminal;
        bool fits;
        std::optional<TerminalSize> asked;
    } rows[] = {
        {{80, 25}, true, std::nullopt},
        {{200, 60}, true, std::nullopt},
        // As most terminals open: one row short.
        {{80, 24}, false, TerminalSize{80, 25}},
        // Too small one way only: a split pane, a narrow tall window. The other way is kept.
        {{100, 20}, false, TerminalSize{100, 25}},
        {{70, 30}, false, TerminalSize{80, 30}},
        {{60, 20}, false, TerminalSize{80, 25}},
        {{1, 1}, false, TerminalSize{80, 25}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(page_fits(row.terminal, {80, 25}), row.fits) << row.terminal.columns << " x " << row.terminal.rows;
        EXPECT_EQ(size_to_ask(row.terminal, {80, 25}), row.asked) << row.terminal.columns << " x " << row.terminal.rows;
    }
    // Another page size: 40 x 25 fits where 80 x 25 does not.
    EXPECT_TRUE(page_fits({40, 25}, {40, 25}));
    EXPECT_FALSE(page_fits({40, 25}, {80, 25}));
}

TEST(TerminalSize, RequestIsTheWindowSizeControlSequence) {
    // CSI 8 ; rows ; columns t: rows first.
    EXPECT_EQ(size_request({80, 25}), "\x1b[8;25;80t");
    EXPECT_EQ(size_request({132, 43}), "\x1b[8;43;132t");
}

}  // namespace
}  // namespace terminal
