// Statement sequences on strings decided by the fuzzer's bytes: every string function gets
// arbitrary byte strings (zeros, high bytes, empty ones) and arguments at every clamp edge, and
// each statement is checked against the std::string model and the storage's invariants.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "runtime/strings/string_statement_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    string_model::ByteChoices choices(data, size);
    string_model::StatementMachine machine(choices);
    // Bounded, so that one input cannot run for ever on zeros.
    while (!choices.exhausted() && machine.statements() < 4'000) {
        const std::string problem = machine.step();
        if (!problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            std::abort();
        }
    }
    return 0;
}
