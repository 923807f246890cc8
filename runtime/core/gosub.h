#pragma once
// The GOSUB return stack: return points are small indices into the calling routine's table.
#include <cstdint>
#include <vector>

namespace rt {

struct GosubStack {
    std::vector<uint32_t> entries = std::vector<uint32_t>(16'384);
    uint32_t depth = 0;  // gosub_depth
};

inline GosubStack gosub_stack;

void gosub_push(uint32_t return_index);
// The return index to branch on, or -1 after raising error 3 when the stack is empty or the index
// is not below return_point_count.
int64_t gosub_pop(uint32_t return_point_count);

}  // namespace rt
