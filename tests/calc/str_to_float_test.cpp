/*
 * Checks the conversion of text to the extended format against a table of cases, random bytes,
 * strtold and plain stepwise arithmetic. Values are mostly compared by their bits, which also
 * tells -0.0 from 0.0. The conversion follows a decimal separator kept in shared state, so a test
 * that converts text first puts a ScopedDecimalSeparator in force. The last test needs none,
 * because it feeds digits straight to detail::DigitAccumulator.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/exceptions.h"
#include "calc/float_to_str.h"
#include "calc/power_of_ten.h"
#include "calc/str_to_float.h"
#include "calc_test_support.h"

namespace vintrel {
namespace {

using testing::ConvertErrorMessage;
using testing::ScopedDecimalSeparator;

// The extended value nearest to 0.0025, and the table's exact 10^27.
const Extended kNearest0_0025 = Extended::FromBits({0x3FF6, 0xA3D70A3D70A3D70A});
const Extended kTenTo27 = Extended::FromBits(kPowersOfTenBits[27]);

// The value of a text, or nothing when it is rejected with the exact message.
std::optional<Extended> Convert(const std::string& text)
{
    try {
        return StrToFloat(text);
    } catch (const EConvertError& error) {
        // Not fatal, since gtest's ASSERT macros only compile in functions returning void; a wrong
        // message is recorded and the rejection still returned.
        EXPECT_EQ(error.Message(), ConvertErrorMessage(text));
        return std::nullopt;
    }
}

constexpr std::optional<Extended> kRejected = std::nullopt;

// One text with its outcome under each separator, where an empty optional means EConvertError:
// "0,5" is 0.5 with the comma and rejected with the dot.
struct SyntaxCase {
    const char* name;
    std::string text;
    std::optional<Extended> withComma;
    std::optional<Extended> withDot;
};

// Blanks around the number are trimmed, but not tabs or no-break spaces. An exponent letter
// without digits counts as a zero exponent, so "1e-" is 1. Once the exponent read so far has
// reached 500, a further digit is left over and rejects the text. That is why "1e-4999" gives zero
// while the even smaller "1e-5000" is an error.
const SyntaxCase kSyntaxCases[] = {
    {"comma decimal", "0,5", 0.5, kRejected},
    {"dot decimal", "0.5", kRejected, 0.5},
    {"blanks around", "  12  ", 12, 12},
    {"comma with exponent", "2,5E-3", kNearest0_0025, kRejected},
    {"dot with lower-case exponent", "2.5e-3", kRejected, kNearest0_0025},
    {"signed exponent with leading zero", "1E+05", 1e5, 1e5},
    {"empty", "", kRejected, kRejected},
    {"blanks only", "   ", kRejected, kRejected},
    {"comma is the separator, not grouping", "1,000", 1, kRejected},
    {"blank inside", "1 000", kRejected, kRejected},
    {"fraction only", ".5", kRejected, 0.5},
    {"trailing separator", "5.", kRejected, 5},
    {"separator alone is zero", ".", kRejected, 0},
    {"sign and separator is negative zero", "-.", kRejected, -0.0},
    {"comma alone is zero", ",", 0, kRejected},
    {"plus sign", "+7", 7, 7},
    {"blank after sign", "- 5", kRejected, kRejected},
    {"two signs", "+-5", kRejected, kRejected},
    {"leading zeros", "00012", 12, 12},
    {"exponent letter alone", "1e", 1, 1},
    {"exponent plus alone", "1e+", 1, 1},
    {"exponent minus alone", "1e-", 1, 1},
    {"exponent without mantissa", "e5", kRejected, kRejected},
    {"exponent leading zeros never matter", "1e000000027", kTenTo27, kTenTo27},
    {"1e4999: read whole, overflows", "1e4999", kRejected, kRejected},
    {"1e4933: overflows", "1e4933", kRejected, kRejected},
    {"1e5000: fourth exponent digit left unread", "1e5000", kRejected, kRejected},
    {"1e-5000: fourth exponent digit left unread", "1e-5000", kRejected, kRejected},
    {"1e-4999: too small, zero", "1e-4999", 0, 0},
    {"minus zero", "-0", -0.0, -0.0},
    {"tab before", "\t5", kRejected, kRejected},
    {"tab after", "5\t", kRejected, kRejected},
    {"no-break space before",
     "\xC2\xA0"
     "5",
     kRejected, kRejected},
    {"second separator", "1.5.", kRejected, kRejected},
    {"infinity name", "INF", kRejected, kRejected},
    {"not-a-number name", "NAN", kRejected, kRejected},
    {"hexadecimal", "0x10", kRejected, kRejected},
};

TEST(StrToFloat, AcceptsExactlyTheDecimalSyntaxOfTheSeparatorInForce)
{
    for (const char separator : {',', '.'}) {
        const ScopedDecimalSeparator inForce(separator);
        for (const SyntaxCase& c : kSyntaxCases) {
            const std::optional<Extended> expected = separator == ',' ? c.withComma : c.withDot;
            const std::optional<Extended> actual = Convert(c.text);
            ASSERT_EQ(actual.has_value(), expected.has_value()) << c.name << " with '" << separator << "' in force";
            if (expected) {
                EXPECT_EQ(actual->Bits(), expected->Bits()) << c.name << " with '" << separator << "' in force";
            }
        }
    }
}

// DBL_MAX is about 1.8E308 and the largest extended value about 1.19E4932, so both texts fit only
// the wider format. 1e4932 lies just below its limit, 1e4933 in the table above just past it.
TEST(StrToFloat, KeepsValuesBeyondTheDoubleRangeThatFitExtended)
{
    const ScopedDecimalSeparator dot('.');
    const Extended e500 = StrToFloat("1e0500");
    EXPECT_GT(e500, Extended(DBL_MAX));
    EXPECT_EQ(FloatToStr(e500), "1E500");
    const Extended e4932 = StrToFloat("1e4932");
    EXPECT_FALSE(e4932.IsInf());
    EXPECT_EQ(FloatToStr(e4932), "1E4932");
}

// The digits on both sides of the separator are gathered as one whole number before the power of
// ten is applied. 5000 ones after the separator overflow on the way, although the value is only
// about 0.11. With 5000 zeros and a 1 the number gathered is just 1, and scaling it by 10^-5001
// gives zero.
TEST(StrToFloat, OverflowingDigitsAreRejectedEvenWhenTheValueIsSmall)
{
    for (const char separator : {',', '.'}) {
        const ScopedDecimalSeparator inForce(separator);
        const std::string prefix = std::string("0") + separator;
        EXPECT_EQ(Convert(prefix + std::string(5000, '1')), kRejected) << separator;
        const std::optional<Extended> tiny = Convert(prefix + std::string(5000, '0') + "1");
        ASSERT_TRUE(tiny.has_value()) << separator;
        EXPECT_TRUE(tiny->IsZero());
    }
}

// 1 << 20 is 1048576 digits. The sevens overflow, the zeros after the point push the 1 below the
// smallest extended value, and zeros in front leave the number at 0 until the 42 arrives.
TEST(StrToFloat, HandlesAMegabyteOfDigitsInOnePass)
{
    const ScopedDecimalSeparator dot('.');
    const std::string digits(1 << 20, '7');
    EXPECT_EQ(Convert(digits), kRejected);
    EXPECT_TRUE(Convert("0." + std::string(1 << 20, '0') + "1")->IsZero());
    EXPECT_EQ(Convert(std::string(1 << 20, '0') + "42")->Bits(), Extended(42).Bits());
}

TEST(StrToFloat, QuotesTheTextExactlyInItsMessage)
{
    const ScopedDecimalSeparator dot('.');
    // Blanks stay in the message although parsing trims them, percent signs must not act as format
    // directives, and bytes that are not UTF-8 pass through unchanged. The text with a NUL needs
    // its length of 3, and its literal is split because "\02" would be read as one octal escape.
    const std::string texts[] = {"",
                                 " abc ",
                                 "100%",
                                 "%s%n%d",
                                 std::string("1\0"
                                             "2",
                                             3),
                                 "12,5",
                                 "\xFF\xFE",
                                 "Значение"};
    for (const std::string& text : texts) {
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
        }
    }
}

// Any bytes at all give either a value or EConvertError quoting them.
TEST(StrToFloat, AnyBytesGiveAValueOrTheConversionError)
{
    const ScopedDecimalSeparator dot('.');
    const std::string alphabet = std::string("0123456789 +-.,eE%\t\xFF", 20) + '\0';
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    int accepted = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        try {
            StrToFloat(text);
            ++accepted;
        } catch (const EConvertError& error) {
            ASSERT_EQ(error.Message(), ConvertErrorMessage(text));
        }
    }
    // Guards against a converter that rejects everything, which would pass the loop above.
    EXPECT_GT(accepted, 100);
}

// Up to 19 digits and a power of ten within ±27 the result is the correctly
// rounded value, which glibc's strtold also gives where long double is the
// extended format.
TEST(StrToFloat, ShortTextsAreCorrectlyRoundedLikeStrtold)
{
#if !VINTREL_HAVE_NATIVE_EXTENDED
    GTEST_SKIP() << "long double is not the extended format here";
#else
    const ScopedDecimalSeparator dot('.');
    std::mt19937_64 random(42);
    for (int i = 0; i < 200000; ++i) {
        // 19 digits stay below 10^19 and so below 2^64, which a 64-bit significand holds exactly.
        // Powers of ten up to 10^27 are exact too, as 5^27 is below 2^64, so scaling the digits
        // once is the only step that rounds.
        const int digitCount = 1 + static_cast<int>(random() % 19);
        std::string digits;
        for (int d = 0; d < digitCount; ++d) {
            digits += static_cast<char>('0' + random() % 10);
        }
        const int fractionDigits = static_cast<int>(random() % (digitCount + 1));
        const int power = static_cast<int>(random() % 55) - 27;
        // Makes the value equal to all the digits as a whole number times 10^power. With digits
        // 12345, two fraction digits and power -3, the exponent is -1, and 123.45e-1 is 12345 ×
        // 10^-3.
        const int exponent = power + fractionDigits;
        std::string text = digits;
        text.insert(text.size() - static_cast<std::size_t>(fractionDigits), 1, '.');
        text += 'e';
        text += std::to_string(exponent);
        ASSERT_EQ(StrToFloat(text).Bits(), NativeExtended::FromLongDouble(std::strtold(text.c_str(), nullptr)).Bits())
            << text;
    }
#endif
}

// The integer accumulation must give the bits of acc = acc × 10 + digit done
// step by step in extended: around 2^64, where it hands over to extended
// arithmetic, and far beyond it, where the steps round.
TEST(StrToFloat, AccumulatesDigitsToTheBitsOfStepwiseExtendedArithmetic)
{
    const auto stepwise = [](const std::string& digits) {
        Extended accumulator = 0;
        for (const char c : digits) {
            accumulator = accumulator * Extended(10) + Extended(c - '0');
        }
        return accumulator;
    };
    const auto accumulated = [](const std::string& digits) {
        detail::DigitAccumulator<Extended> accumulator;
        for (const char c : digits) {
            accumulator.Add(c - '0');
        }
        return accumulator.Value();
    };

    // 2^64 is 18446744073709551616, so its neighbours here probe the last number that fits 64 bits
    // and the first that does not. The 5000 nines run past the extended range, where both ways
    // must still agree.
    std::vector<std::string> corpus = {
        "0",
        "000",
        "1844674407370955160",
        "18446744073709551609",
        "18446744073709551610",
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551619",
        "184467440737095516159",
        "99999999999999999999",
        "9999999999999999999999999",
        std::string(5000, '9'),
    };
    std::mt19937_64 random(64);
    for (int i = 0; i < 300000; ++i) {
        // Mostly around the 19 or 20 digits where 2^64 lies.
        const int digitCount = 1 + static_cast<int>(i % 3 == 0 ? random() % 40 : 17 + random() % 5);
        std::string digits;
        const bool nearLimit = random() % 4 == 0;
        for (int d = 0; d < digitCount; ++d) {
            digits += nearLimit && d < 20 ? "18446744073709551615"[d] : static_cast<char>('0' + random() % 10);
        }
        // A new last digit turns a 20-digit copy of the limit into one of 18446744073709551610 to
        // 18446744073709551619, on either side of 2^64.
        if (nearLimit && random() % 2 == 0 && !digits.empty()) {
            digits.back() = static_cast<char>('0' + random() % 10);
        }
        corpus.push_back(std::move(digits));
    }
    for (const std::string& digits : corpus) {
        ASSERT_EQ(accumulated(digits).Bits(), stepwise(digits).Bits()) << digits;
    }
}

}  // namespace
}  // namespace vintrel
