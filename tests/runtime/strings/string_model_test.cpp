// Long runs of random statements against a std::string model, checking every variable and the
// storage's invariants after each statement. MARROWGATE_STRING_MODEL_STATEMENTS sets the number of
// statements (default 150,000) and MARROWGATE_STRING_MODEL_SEED the first seed.
#include <gtest/gtest.h>

#include "runtime/strings/string_storage_view.h"
#include "string_statement_machine.h"
#include "support/environment.h"
#include "support/runtime_reset.h"

namespace {

using test_support::from_environment;

TEST(StringModel, RandomStatementsKeepEveryVariableEqualToItsModel) {
    const uint64_t total = from_environment("MARROWGATE_STRING_MODEL_STATEMENTS", 150'000);
    const uint64_t first_seed = from_environment("MARROWGATE_STRING_MODEL_SEED", 1);
    // Several seeds, each a fresh storage, so that start-up sizes are crossed many times.
    constexpr uint64_t per_run = 50'000;
    uint64_t done = 0;
    uint64_t growths = 0;
    for (uint64_t seed = first_seed; done < total; ++seed) {
        test_support::reset_core_state();
        string_model::RandomChoices choices(seed);
        string_model::StatementMachine machine(choices);
        const uint64_t run = std::min(per_run, total - done);
        while (machine.statements() < run) {
            const std::string problem = machine.step();
            ASSERT_EQ(problem, "") << "seed " << seed;
        }
        done += machine.statements();
        growths += rt::string_storage_view().heap_growths;
    }
    EXPECT_GT(growths, 0u) << "the runs are meant to cross the heap's growth";
    RecordProperty("statements", std::to_string(done));
    RecordProperty("heap_growths", std::to_string(growths));
    test_support::reset_core_state();
}

}  // namespace
