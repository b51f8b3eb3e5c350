#include <gtest/gtest.h>

#include "shell/turn_count_outcome.h"
#include "tests/calc/calc_test_support.h"

namespace vintrel {
namespace {

struct OutcomeCase {
    const char* name;
    InputTexts texts;
    bool computed;
    const char* text;
};

TEST(TurnCountOutcome, GivesRowSixsTextOrTheErrorBoxs)
{
    const testing::ScopedDecimalSeparator point('.');
    const OutcomeCase cases[] = {
        {"the defaults", {"100", "51", "300", "12", "0.5"}, true, "3.92156862745098"},
        {"not a number", {"100", "abc", "300", "12", "0.5"}, false, "'abc' is not a valid floating point value."},
        {"a division by zero", {"0", "51", "300", "12", "0.5"}, false, "Floating point division by zero."},
        {"zero over zero", {"0", "51", "300", "12", "0"}, false, "Invalid floating point operation."},
    };
    for (const OutcomeCase& c : cases) {
        const TurnCountOutcome outcome = CalculateTurnCountOutcome(c.texts);
        EXPECT_EQ(outcome.computed, c.computed) << c.name;
        EXPECT_EQ(outcome.Text(), c.text) << c.name;
    }
}

}  // namespace
}  // namespace vintrel
