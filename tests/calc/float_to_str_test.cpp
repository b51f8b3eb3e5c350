/*
 * Checks the text form of floating point values: 15 significant digits, fixed or scientific
 * notation, and the decimal separator in force. A table pins down exact texts under both
 * separators, and the special values get a test of their own. The last test walks the doubles next
 * to each power of ten and reads every text back through StrToFloat, so it relies on that parser
 * being right. The separator is global state, so tests whose texts depend on it set it through a
 * scoped guard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "calc/float_to_str.h"
#include "calc/str_to_float.h"
#include "calc_test_support.h"

namespace vintrel {
namespace {

using testing::ScopedDecimalSeparator;

struct FormatCase {
    const char* name;
    double value;
    const char* text;  // with "." in force
};

// The rows pin the borders of the notation: 999999999999999 stays fixed while 1e15 turns
// scientific, and 0.0001 stays fixed while 0.00001 becomes 1E-5. 12345678901234.25 has 16 digits
// and gives ...34.3, which shows that a half goes away from zero and not to even.
const FormatCase kFormatCases[] = {
    {"nearest to 6 / 1.53", 3.9215686274509802, "3.92156862745098"},
    {"large power of ten", 1e20, "1E20"},
    {"small scientific", 1.5e-7, "1.5E-7"},
    {"integer", 100, "100"},
    {"fraction", 0.5, "0.5"},
    {"negative", -2.75, "-2.75"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"fifteen nines", 999999999999999.0, "999999999999999"},
    {"16th digit 5 rounds up and carries out", 999999999999999.5, "1E15"},
    {"1e15 is scientific", 1e15, "1E15"},
    {"0.0001 is fixed", 0.0001, "0.0001"},
    {"0.00001 is scientific", 0.00001, "1E-5"},
    {"one third", 1.0 / 3, "0.333333333333333"},
    {"two thirds", 2.0 / 3, "0.666666666666667"},
    {"16th digit 5 rounds away from zero", 12345678901234.25, "12345678901234.3"},
    {"fifteen digits with scientific", 1000000000000005.0, "1.00000000000001E15"},
    {"eighteen digits", 123456789012345678.0, "1.23456789012346E17"},
    {"smallest subnormal", 4.9406564584124654e-324, "4.94065645841247E-324"},
    {"largest double", DBL_MAX, "1.79769313486232E308"},
    {"estimate one too high", 9.98e-206, "9.98E-206"},
    {"estimate one too high again", 9.95e-265, "9.95E-265"},
    {"just below 15", 14.999999999999998, "15"},
    {"the turn count of the defaults", 3.9215686274509807, "3.92156862745098"},
    {"subnormal result", 2.0000000000000003e-308, "2E-308"},
    {"large exponent", 3.92156862745098e302, "3.92156862745098E302"},
    {"integer padded with zeros", 1234500, "1234500"},
    {"negative exponent form", -1.5e-200, "-1.5E-200"},
};

TEST(FloatToStr, FormatsFifteenSignificantDigitsWithTheSeparatorInForce)
{
    for (const char separator : {'.', ','}) {
        const ScopedDecimalSeparator inForce(separator);
        for (const FormatCase& c : kFormatCases) {
            std::string expected = c.text;
            // The same table serves both separators because a text holds no '.' besides the
            // decimal one.
            std::replace(expected.begin(), expected.end(), '.', separator);
            EXPECT_EQ(FloatToStr(c.value), expected) << c.name << " with '" << separator << "'";
        }
    }
}

TEST(FloatToStr, NamesTheSpecialValues)
{
    // Infinity keeps its sign and NaN loses it. No separator is set here because the names contain
    // none.
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::quiet_NaN()), "NAN");
}

// Around every power of ten the estimate of the decimal exponent can be one
// off either way; the text must still read back to the value within half a
// unit of its 15th digit and hold at most 22 characters.
TEST(FloatToStr, EveryDoubleNearAPowerOfTenReadsBackToFifteenDigits)
{
    const ScopedDecimalSeparator dot('.');
    for (int power = -323; power <= 308; ++power) {
        double value = std::pow(10.0, power);
        // Four steps down, then eight values going up: the loop covers the four doubles below the
        // power, the power itself and the three above it.
        for (int step = 0; step < 4; ++step) {
            value = std::nextafter(value, 0.0);
        }
        for (int step = 0; step < 8; ++step, value = std::nextafter(value, HUGE_VAL)) {
            // The continue still runs the loop's nextafter, so skipping a value does not stall the
            // walk.
            if (value < DBL_MIN || std::isinf(value)) {
                continue;
            }
            const std::string text = FloatToStr(value);
            ASSERT_LE(text.size(), 22U) << text;
            // Dividing in extended keeps the error of the division far below the tolerance. Half a
            // unit of the 15th digit is at worst 5e-15 of the value, when the digits start with
            // 1.000, and 5.01e-15 leaves a little slack.
            const double ratio = (StrToFloat(text) / Extended(value)).ToDouble();
            ASSERT_LE(std::fabs(ratio - 1), 5.01e-15) << value << " gave " << text;
        }
    }
}

}  // namespace
}  // namespace vintrel
