// The keypad keys _KEYDOWN also asks after.
#include "runtime/input/keypad_twins.h"

#include <gtest/gtest.h>

namespace {

TEST(KeypadTwin, CharactersAndExtendedKeysTheKeypadAlsoDelivers) {
    const struct {
        int32_t code, twin;
    } cases[] = {
        {'0', 100256}, {'5', 100261}, {'9', 100265}, {13, 100271}, {'*', 100268}, {'+', 100270},
        {'-', 100269}, {'.', 100266}, {'/', 100267},
        {0x4700, 200007}, {0x4800, 200008}, {0x4900, 200009}, {0x4B00, 200004}, {0x4C00, 200005},
        {0x4D00, 200006}, {0x4F00, 200001}, {0x5000, 200002}, {0x5100, 200003}, {0x5200, 200000},
        {0x5300, 200010},
        // No twin: other characters, extended keys outside the keypad's scan codes, scan codes
        // 74 and 78 (keypad minus and plus deliver characters), the keypad codes themselves.
        {'a', 0}, {'A', 0}, {10, 0}, {0, 0}, {0x3B00, 0}, {0x4A00, 0}, {0x4E00, 0}, {0x4701, 0},
        {0x5400, 0}, {100256, 0}, {200000, 0}, {-'0', 0}, {INT32_MIN, 0}, {INT32_MAX, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::keypad_twin(c.code), c.twin) << c.code;
}

}  // namespace
