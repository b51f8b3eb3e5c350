/*
 * Runs the turn count calculation on the form's own table with some value texts replaced, and
 * checks the result cell, the exact double or the error. Rows 1 to 5 hold the inputs and row 6
 * receives the result. ReadTurnInputs turns the texts into scaled doubles, TurnCount computes from
 * those, and CalculateTurnCount does the whole way and writes row 6. Texts are read and written
 * with the decimal separator in force, which is shared state.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "calc/exceptions.h"
#include "calc/parameter_table.h"
#include "calc/turn_count.h"
#include "calc_test_support.h"
#include "form/form_table.h"

namespace vintrel {
namespace {

using testing::DoubleBits;
using testing::ScopedDecimalSeparator;

// Handlers choose by base class, so a change in this hierarchy would silently send an error to
// another handler; here it stops the build instead.
static_assert(std::is_base_of_v<EMathError, EZeroDivide> && std::is_base_of_v<EMathError, EInvalidOp> &&
              std::is_base_of_v<EMathError, EOverflow> && std::is_base_of_v<EMathError, EUnderflow> &&
              std::is_base_of_v<EExternal, EMathError> && std::is_base_of_v<Exception, EExternal> &&
              std::is_base_of_v<Exception, EConvertError>);

constexpr int kValue = ParameterTable::kValueColumn;

// The form's table with some value texts replaced, keyed by row.
ParameterTable TableWith(const std::map<int, std::string>& values)
{
    ParameterTable table = form_table::Table();
    for (const auto& [row, text] : values) {
        table.SetCells(kValue, row, text);
    }
    return table;
}

struct ResultCase {
    const char* name;
    std::map<int, std::string> values;
    std::optional<double> turns;  // the exact double, where it decides the text
    const char* text;
};

// The result is voltage × duty factor / (frequency × area × flux density); the defaults give 12 ×
// 0.5 / (100000 × 51e-6 × 0.3) = 6 / 1.53. The text keeps 15 significant digits, so
// 14.999999999999998 shows as 15. An area of 1e310 is accepted because it is scaled to 1e304
// before it becomes a double.
const ResultCase kResultCases[] = {
    {"the defaults", {}, 3.9215686274509807, "3.92156862745098"},
    {"exactly four", {{2, "50"}}, 4.0, "4"},
    {"just below 15 shows 15", {{1, "20"}, {2, "25"}, {3, "400"}, {5, "0.25"}}, 14.999999999999998, "15"},
    {"fractional frequency", {{1, "1.5"}}, 261.43790849673206, "261.437908496732"},
    {"zero duty factor", {{5, "0"}}, 0.0, "0"},
    {"negative voltage passes", {{4, "-12"}}, -3.9215686274509807, "-3.92156862745098"},
    {"duty factor above 0.5 passes", {{5, "0.75"}}, 5.882352941176471, "5.88235294117647"},
    {"huge result", {{1, "1e-300"}}, std::nullopt, "3.92156862745098E302"},
    {"quotient underflows to zero", {{4, "1e-200"}, {5, "1e-200"}}, 0.0, "0"},
    {"negative zero duty factor", {{5, "-0"}}, -0.0, "0"},
    {"area beyond double as typed, subnormal result", {{2, "1e310"}}, 2.0000000000000003e-308, "2E-308"},
    {"largest voltage that rounds to a double", {{4, "1.7976931348623157e308"}}, std::nullopt, "5.87481416621672E307"},
};

TEST(TurnCount, ComputesTheExactDoubleAndItsText)
{
    const ScopedDecimalSeparator dot('.');
    for (const ResultCase& c : kResultCases) {
        ParameterTable table = TableWith(c.values);
        if (c.turns) {
            // Compared as bits because -0.0 equals 0.0: a duty factor of "-0" must give the double
            // -0.0, though its text is "0".
            EXPECT_EQ(DoubleBits(TurnCount(ReadTurnInputs(table))), DoubleBits(*c.turns)) << c.name;
        }
        CalculateTurnCount(table);
        EXPECT_EQ(table.Cells(kValue, 6), c.text) << c.name;
    }
}

// Row 1 is multiplied by 1000, row 2 by 10^-6 and row 3 by 10^-3, while rows 4 and 5 stay as
// typed. Comparing bits leaves no room for an error in the last place.
TEST(TurnCount, ScalesTheInputsToSIUnits)
{
    const ScopedDecimalSeparator dot('.');
    const TurnInputs inputs = ReadTurnInputs(form_table::Table());
    EXPECT_EQ(DoubleBits(inputs.frequencyHz), DoubleBits(100000.0));
    EXPECT_EQ(DoubleBits(inputs.coreAreaM2), DoubleBits(51e-6));
    EXPECT_EQ(DoubleBits(inputs.fluxDensityT), DoubleBits(0.3));
    EXPECT_EQ(DoubleBits(inputs.supplyVoltageV), DoubleBits(12.0));
    EXPECT_EQ(DoubleBits(inputs.dutyFactor), DoubleBits(0.5));
}

TEST(TurnCount, FollowsTheSeparatorInForce)
{
    const ScopedDecimalSeparator comma(',');
    ParameterTable table = TableWith({{5, "0,5"}});
    CalculateTurnCount(table);
    EXPECT_EQ(table.Cells(kValue, 6), "3,92156862745098");
}

// The message of what CalculateTurnCount throws, checking its class.
template <typename ExpectedError>
std::string FailureOf(ParameterTable& table)
{
    // A class derived from ExpectedError is accepted as well. On any other outcome the failure is
    // recorded and an empty text returned, which then also differs from the message the caller
    // expects.
    try {
        CalculateTurnCount(table);
    } catch (const ExpectedError& error) {
        return error.Message();
    } catch (const std::exception& other) {
        ADD_FAILURE() << "other exception: " << other.what();
        return {};
    }
    ADD_FAILURE() << "no exception";
    return {};
}

// The expected class is a template argument and cannot be stored as data, so each case holds a
// pointer to the matching FailureOf instance.
struct FailureCase {
    const char* name;
    std::map<int, std::string> values;
    std::string (*fail)(ParameterTable&);
    std::string message;
};

// These must stay above kFailureCases, which copies them during initialisation; objects in one
// source file are initialised in order of definition.
const std::string kZeroDivide = "Floating point division by zero";
const std::string kInvalidOp = "Invalid floating point operation";
const std::string kOverflow = "Floating point overflow";

// Zero over zero is an invalid operation, anything else over zero a division by zero. Each input
// is read, scaled and rounded to double before the next row: a frequency of 1e306 becomes 1e309
// and overflows before "abc" in row 2 is reached. An area of 1e-320 becomes 1e-326, which rounds
// to zero and then divides.
const FailureCase kFailureCases[] = {
    {"zero frequency", {{1, "0"}}, FailureOf<EZeroDivide>, kZeroDivide},
    {"negative zero frequency", {{1, "-0"}}, FailureOf<EZeroDivide>, kZeroDivide},
    {"zero frequency and duty factor", {{1, "0"}, {5, "0"}}, FailureOf<EInvalidOp>, kInvalidOp},
    {"zero area and voltage", {{2, "0"}, {4, "0"}}, FailureOf<EInvalidOp>, kInvalidOp},
    {"area rounds to zero as a double", {{2, "1e-320"}}, FailureOf<EZeroDivide>, kZeroDivide},
    {"quotient beyond the double range", {{4, "1e300"}, {5, "1e10"}}, FailureOf<EOverflow>, kOverflow},
    {"subnormal flux density", {{3, "1e-310"}}, FailureOf<EOverflow>, kOverflow},
    {"voltage beyond the double range", {{4, "1.8e308"}}, FailureOf<EOverflow>, kOverflow},
    {"frequency beyond the double range once scaled", {{1, "1e306"}, {2, "abc"}}, FailureOf<EOverflow>, kOverflow},
    {"frequency beyond extended once scaled", {{1, "1e4932"}}, FailureOf<EOverflow>, kOverflow},
    {"rows after the bad one are not read",
     {{3, "abc"}, {4, "1e999999"}},
     FailureOf<EConvertError>,
     "'abc' is not a valid floating point value"},
};

TEST(TurnCount, FailsWithTheFaultOfTheFirstBadStepAndLeavesRowSix)
{
    const ScopedDecimalSeparator dot('.');
    for (const FailureCase& c : kFailureCases) {
        ParameterTable table = TableWith(c.values);
        const ParameterTable::Lines before = table.Strings();
        EXPECT_EQ(c.fail(table), c.message) << c.name;
        EXPECT_EQ(table.Strings(), before) << c.name;
    }
}

TEST(TurnCount, ABadClickLeavesTheLastResultAndTheNextClickWorks)
{
    const ScopedDecimalSeparator comma(',');
    ParameterTable table = TableWith({{5, "0,5"}});
    CalculateTurnCount(table);
    table.SetCells(kValue, 5, "0.5");
    EXPECT_EQ(FailureOf<EConvertError>(table), "'0.5' is not a valid floating point value");
    EXPECT_EQ(table.Cells(kValue, 6), "3,92156862745098");

    table.SetCells(kValue, 1, "0");
    table.SetCells(kValue, 5, "0,5");
    EXPECT_EQ(FailureOf<EZeroDivide>(table), kZeroDivide);
    table.SetCells(kValue, 1, "100");
    // An area of 50 gives 6 / 1.5 = 4, which tells a fresh result from the one left in the cell.
    table.SetCells(kValue, 2, "50");
    CalculateTurnCount(table);
    EXPECT_EQ(table.Cells(kValue, 6), "4");
}

TEST(TurnCount, RowSixIsNeverRead)
{
    ParameterTable table = TableWith({{6, "abc"}});
    CalculateTurnCount(table);
    EXPECT_EQ(table.Cells(kValue, 6), "3.92156862745098");
}

}  // namespace
}  // namespace vintrel
