// The software extended arithmetic against the x87 unit, bit for bit: a million
// seeded operations on random and boundary operands, then the conversions and
// the whole calculation over both backends on the same corpus.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/exceptions.h"
#include "calc/float_to_str.h"
#include "calc/native_extended.h"
#include "calc/power_of_ten.h"
#include "calc/soft_extended.h"
#include "calc/str_to_float.h"
#include "calc/turn_count.h"
#include "calc_test_support.h"

namespace vintrel {
namespace {

using testing::ScopedDecimalSeparator;

// Limits only the printed failures; later mismatches are still counted.
constexpr int kMaxReportedMismatches = 20;

// Draws operands as raw extended bits from a seeded generator. Uniform random bits would seldom
// reach the hard cases, so a draw first picks one of twelve classes, many of them aimed at a
// boundary of the format or of rounding.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    ExtendedBits Next()
    {
        const bool negative = (random_() & 1U) != 0;
        ExtendedBits bits;
        // The remainders 0 to 10 have their own cases and 11 falls to the default.
        switch (random_() % 12) {
        case 0:  // anywhere in the range, subnormals included
            // The remainder stops at 0x7FFE, because exponent 0x7FFF is reserved for infinities
            // and NaNs; those come from the specials and from random doubles.
            bits = Finite(static_cast<int>(random_() % 0x7FFF), random_());
            break;
        case 1:  // near overflow
            // Biased exponents 0x7FB9 to 0x7FFE, so sums and products of two such values can pass
            // the largest finite one.
            bits = Finite(0x7FFE - static_cast<int>(random_() % 70), random_());
            break;
        case 2:  // near and below the smallest normal extended
            bits = Finite(static_cast<int>(random_() % 70), random_());
            break;
        case 3:  // near the double range's ends, where rounding to double overflows or goes subnormal
            // 16383 is the exponent bias. The unbiased exponents run from 963 to 1082 around the
            // double's upper end, or from -1134 to -1015 around its lower one.
            bits =
                Finite(16383 + (random_() % 2 == 0 ? 1023 : -1074) + static_cast<int>(random_() % 120) - 60, random_());
            break;
        case 4:  // few significant bits: exact products and ties at the 64th bit
            // Setting the lowest bit and then shifting by k leaves at most 64 - k significant
            // bits. A shift by 60, for example, keeps four, and the product of two such operands
            // is exact.
            bits = Finite(16383 + static_cast<int>(random_() % 200) - 100, (random_() | 1U) << (random_() % 64));
            break;
        case 5:  // ones around the 64th bit: ties and carries
            // The shift binds tighter than the XOR. The low byte is thus FF, FE, FD or FC with
            // ones in all higher bits, so rounding up can carry through the whole significand and
            // raise the exponent.
            bits = Finite(16383 + static_cast<int>(random_() % 140) - 70,
                          ~std::uint64_t{0} << (random_() % 3) ^ (random_() % 2));
            break;
        case 6: {  // powers of ten and two
            const std::size_t i = random_() % kPowersOfTenBits.size();
            // A zero significand gets its integer bit from Finite, so this is an exact power of
            // two: index 0 gives 2^-500, index 1 gives 2^-463.
            bits = random_() % 2 == 0 ? kPowersOfTenBits[i] : Finite(16383 + static_cast<int>(i) * 37 - 500, 0);
            break;
        }
        case 7: {  // doubles, as the calculation holds its inputs
            // Random bits can also be a NaN, an infinity or a subnormal double. The operand is
            // widened by the software backend; WidenDoublesAndIntegersAlike checks that step
            // against the x87 unit.
            const double d = std::bit_cast<double>(random_());
            bits = SoftExtended(d).Bits();
            break;
        }
        case 8:  // small integers, as the digit accumulator sees them
            bits = SoftExtended::FromInteger(random_() % 100000).Bits();
            break;
        case 9:  // halves and quarters, for rounding to an integer
            // The shift comes before the AND, so only the top four bits survive. With unbiased
            // exponent 1 the bits 1010 mean 2.5, a tie between 2 and 3. Exponents run from -2 to
            // 63, where the last bit of the significand is worth 1.
            bits = Finite(16383 + static_cast<int>(random_() % 66) - 2, random_() & ~std::uint64_t{0} << 60);
            break;
        case 10: {  // specials
            // Zero, infinity, a quiet NaN, a signalling NaN (bit 62 clear) and the smallest
            // subnormal. The NaNs carry payloads 1 and 5, so a backend that loses or alters a
            // payload differently from the x87 unit is noticed.
            const ExtendedBits specials[] = {{0, 0},
                                             {0x7FFF, 0x8000000000000000U},
                                             {0x7FFF, 0xC000000000000001U},
                                             {0x7FFF, 0x8000000000000005U},
                                             {0, 1}};
            bits = specials[random_() % std::size(specials)];
            break;
        }
        default:  // ordinary magnitudes
            bits = Finite(16383 + static_cast<int>(random_() % 2000) - 1000, random_());
            break;
        }
        // Flips the sign bit and does not set it, because a random double may already be negative.
        // Applied to the specials it also yields negative zero and negative infinity.
        if (negative) {
            bits.signAndExponent ^= 0x8000U;
        }
        return bits;
    }

private:
    // A finite value with this biased exponent: a normal one carries its
    // integer bit, a subnormal one (exponent 0) does not.
    static ExtendedBits Finite(int biasedExponent, std::uint64_t significand)
    {
        // The x87 unit treats a non-zero exponent without the integer bit as an invalid operand,
        // so such patterns are kept out. The exponent must lie within 0 to 0x7FFE: 0x7FFF would
        // make an infinity or a NaN, and larger values would run into the sign bit.
        const std::uint64_t integerBit = std::uint64_t{1} << 63;
        return {static_cast<std::uint16_t>(biasedExponent),
                biasedExponent == 0 ? significand & ~integerBit : significand | integerBit};
    }

    std::mt19937_64 random_;
};

// Counts the mismatches and reports the first ones with both results.
class Mismatches {
public:
    // The description is passed as a callable so that its text is built only for a mismatch that
    // gets printed, not for the million and more checks that pass. ADD_FAILURE does not end the
    // test, so the loop goes on and the final count is complete.
    void Check(bool same, const std::function<std::string()>& describe)
    {
        ++checked_;
        // The counter moves only when the results differ, since && skips the increment otherwise.
        // The twentieth mismatch is the last one printed.
        if (!same && ++count_ <= kMaxReportedMismatches) {
            ADD_FAILURE() << describe();
        }
    }
    int Count() const { return count_; }
    long Checked() const { return checked_; }

private:
    int count_ = 0;
    long checked_ = 0;
};

// Operations on one operand pass {} for b, which then prints as a zero value.
std::string Describe(const char* operation, ExtendedBits a, ExtendedBits b)
{
    std::ostringstream out;
    out << operation << "(" << a << ", " << b << ")";
    return out.str();
}

template <typename T>
std::string Results(const T& native, const T& soft)
{
    std::ostringstream out;
    out << ": x87 " << native << ", software " << soft;
    return out.str();
}

// Comparing bits tells -0 from 0 and one NaN from another, and lets equal NaNs match, which == on
// doubles would not.
std::uint64_t DoubleBits(double d) { return std::bit_cast<std::uint64_t>(d); }

TEST(ExtendedBackends, AgreeOnAMillionOperationsBitForBit)
{
    Operands operands(20261215);
    Mismatches mismatches;
    using Binary = std::pair<const char*, std::function<ExtendedBits(ExtendedBits, ExtendedBits, bool)>>;
    // Turns one generic lambda into a function on raw bits that runs on either backend. The flag
    // picks the backend, so both sides use the same expression and differ only in the type.
    const auto binary = [](auto op) {
        return [op](ExtendedBits a, ExtendedBits b, bool soft) {
            return soft ? op(SoftExtended::FromBits(a), SoftExtended::FromBits(b)).Bits()
                        : op(NativeExtended::FromBits(a), NativeExtended::FromBits(b)).Bits();
        };
    };
    const Binary operations[] = {
        {"add", binary([](auto x, auto y) { return x + y; })},
        {"subtract", binary([](auto x, auto y) { return x - y; })},
        {"multiply", binary([](auto x, auto y) { return x * y; })},
        {"divide", binary([](auto x, auto y) { return x / y; })},
    };
    // A pass makes at least seven checks: four operations, the comparison, the double and the
    // rounded integer. That is 1,750,000 over the loop, before the conditional ones.
    for (int i = 0; i < 250000; ++i) {
        const ExtendedBits a = operands.Next();
        const ExtendedBits b = operands.Next();
        for (const auto& [name, op] : operations) {
            const ExtendedBits native = op(a, b, false);
            const ExtendedBits soft = op(a, b, true);
            mismatches.Check(native == soft, [&] { return Describe(name, a, b) + Results(native, soft); });
        }

        const NativeExtended na = NativeExtended::FromBits(a);
        const NativeExtended nb = NativeExtended::FromBits(b);
        const SoftExtended sa = SoftExtended::FromBits(a);
        const SoftExtended sb = SoftExtended::FromBits(b);
        // Packs the five comparison results into one number, so a single check covers them all.
        // For a < b it is 2 + 4 = 6, for equal operands 1 + 4 + 16 = 21, and with a NaN on either
        // side 0.
        const int nativeOrder = (na == nb) | (na < nb) << 1 | (na <= nb) << 2 | (na > nb) << 3 | (na >= nb) << 4;
        const int softOrder = (sa == sb) | (sa < sb) << 1 | (sa <= sb) << 2 | (sa > sb) << 3 | (sa >= sb) << 4;
        mismatches.Check(nativeOrder == softOrder,
                         [&] { return Describe("compare", a, b) + Results(nativeOrder, softOrder); });

        const std::uint64_t nativeDouble = DoubleBits(na.ToDouble());
        const std::uint64_t softDouble = DoubleBits(sa.ToDouble());
        mismatches.Check(nativeDouble == softDouble,
                         [&] { return Describe("to double", a, {}) + Results(nativeDouble, softDouble); });

        const ExtendedBits nativeInteger = na.RoundToInteger().Bits();
        const ExtendedBits softInteger = sa.RoundToInteger().Bits();
        mismatches.Check(nativeInteger == softInteger,
                         [&] { return Describe("round to integer", a, {}) + Results(nativeInteger, softInteger); });
        // ToUint64 is compared only where the rounded value fits 64 unsigned bits, that is from 0
        // up to 2^64 - 1. The software value decides for both backends, so they are called on the
        // same operands.
        if (!sa.IsNaN() && !sa.IsInf() && !sa.SignBit() && sa.RoundToInteger() < SoftExtended(0x1p64)) {
            const std::uint64_t nativeWhole = na.RoundToInteger().ToUint64();
            const std::uint64_t softWhole = sa.RoundToInteger().ToUint64();
            mismatches.Check(nativeWhole == softWhole,
                             [&] { return Describe("to integer", a, {}) + Results(nativeWhole, softWhole); });
        }
        // The one-step rounding must equal rounding first and converting afterwards, on both
        // backends. The range here ends below 2^62, and that bound also excludes infinity. If a
        // failure prints two equal numbers, both differ from the two-step result.
        if (!sa.IsNaN() && !sa.SignBit() && sa < SoftExtended(0x1p62)) {
            const std::uint64_t nativeRounded = na.RoundToUint64();
            const std::uint64_t stepwise = na.RoundToInteger().ToUint64();
            const std::uint64_t softRounded = sa.RoundToUint64();
            mismatches.Check(nativeRounded == stepwise && softRounded == stepwise,
                             [&] { return Describe("round to uint64", a, {}) + Results(nativeRounded, softRounded); });
        }
        // Zero, infinity and NaN have no binary exponent to compare.
        if (!sa.IsNaN() && !sa.IsInf() && !sa.IsZero()) {
            mismatches.Check(na.BinaryExponent() == sa.BinaryExponent(), [&] {
                return Describe("binary exponent", a, {}) + Results(na.BinaryExponent(), sa.BinaryExponent());
            });
        }
    }
    EXPECT_EQ(mismatches.Count(), 0) << "of " << mismatches.Checked() << " operations";
    // Keeps the test from passing on too little work, for instance after the loop count has been
    // cut.
    EXPECT_GE(mismatches.Checked(), 1000000);
}

TEST(ExtendedBackends, WidenDoublesAndIntegersAlike)
{
    std::mt19937_64 random(99);
    Mismatches mismatches;
    // For every fourth value the mask clears the eleven exponent bits, leaving a subnormal or a
    // zero. Plain random bits give one only about once in 2048 draws.
    for (int i = 0; i < 200000; ++i) {
        // Every kind of double: random bits hit NaNs, subnormals and both infinities.
        const std::uint64_t raw = i % 4 == 0 ? random() & 0x800FFFFFFFFFFFFFU : random();
        const double d = std::bit_cast<double>(raw);
        const ExtendedBits native = NativeExtended(d).Bits();
        const ExtendedBits soft = SoftExtended(d).Bits();
        mismatches.Check(native == soft, [&] { return "from double " + std::to_string(raw) + Results(native, soft); });

        // The random shift spreads the integers over all bit lengths; without it half of them
        // would use all 64 bits.
        const std::uint64_t n = random() >> (random() % 64);
        const ExtendedBits nativeN = NativeExtended::FromInteger(n).Bits();
        const ExtendedBits softN = SoftExtended::FromInteger(n).Bits();
        mismatches.Check(nativeN == softN,
                         [&] { return "from integer " + std::to_string(n) + Results(nativeN, softN); });
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

// A random index below size. The generator gives 64 bits, size_t has 32 on
// 32-bit Windows: the remainder is narrowed, never the draw.
std::size_t RandomIndex(std::mt19937_64& random, std::size_t size) { return static_cast<std::size_t>(random() % size); }

// Value texts of every kind: typed by hand, long, with large exponents, and
// random strings of the characters that matter.
std::vector<std::string> TextCorpus()
{
    // The first values are those the form is designed with. Others sit at limits: 1e4932 is below
    // the largest extended value, about 1.19e4932, and 1e4933 above it; 1e-4940 is subnormal;
    // 1e310 overflows a double. The last ones have a sign or a point but no digits.
    std::vector<std::string> texts = {"100",
                                      "51",
                                      "300",
                                      "12",
                                      "0.5",
                                      "1.5",
                                      "0.25",
                                      "2.2e-3",
                                      "-12",
                                      "1e-300",
                                      "1e300",
                                      "1e4932",
                                      "1e4933",
                                      "1e-4940",
                                      "1e-4951",
                                      "1e-4952",
                                      "1e0500",
                                      "3.14159265358979323846",
                                      "123456789012345678901234567890",
                                      "0.000000000000000000000000001234",
                                      std::string(5000, '9'),
                                      "0." + std::string(4000, '0') + "17",
                                      "1e310",
                                      "1e-320",
                                      "-0",
                                      ".",
                                      "-."};
    std::mt19937_64 random(2026);
    // Zeros and nines appear four times each among the 21 characters, so leading zeros, trailing
    // zeros and runs of nines come up often.
    const std::string alphabet = "0123456789000999.e-+ ";
    for (int i = 0; i < 60000; ++i) {
        std::string text;
        for (int n = 1 + static_cast<int>(random() % 30); n > 0; --n) {
            text += alphabet[RandomIndex(random, alphabet.size())];
        }
        texts.push_back(text);
        // The strings above are often not numbers, so a well-formed one is added beside each. Its
        // exponent, from -4500 to 4499, goes far beyond the double range but stays within the
        // extended one.
        texts.push_back(std::to_string(random() >> (random() % 64)) + "." + std::to_string(random() % 1000000) + "e" +
                        std::to_string(static_cast<int>(random() % 9000) - 4500));
    }
    return texts;
}

// Gives the result's bits or the error message as one string. A text that one backend accepts and
// the other refuses therefore shows up as an ordinary mismatch, and differing messages do too.
template <class Ext>
std::string ConversionOutcome(const std::string& text)
{
    try {
        return testing::Hex(StrToFloat<Ext>(text).Bits());
    } catch (const EConvertError& error) {
        return error.Message();
    }
}

TEST(ExtendedBackends, ConvertTheSameCorpusToTheSameBitsAndTexts)
{
    // The separator is global state and the corpus is written with '.', so it is fixed here and
    // restored when the test ends.
    const ScopedDecimalSeparator dot('.');
    Mismatches mismatches;
    for (const std::string& text : TextCorpus()) {
        const std::string native = ConversionOutcome<NativeExtended>(text);
        const std::string soft = ConversionOutcome<SoftExtended>(text);
        mismatches.Check(native == soft,
                         [&] { return "StrToFloat(" + text.substr(0, 60) + ")" + Results(native, soft); });
    }
    std::mt19937_64 random(314);
    for (int i = 0; i < 200000; ++i) {
        double d = std::bit_cast<double>(random());
        // Even passes take a power from 10^-323 to 10^306 and step to the neighbouring double
        // below or above it. Just below 1000, for example, the decimal exponent is 2, although the
        // value is almost 10^3. Odd passes keep the random bits, NaNs and infinities included.
        if (i % 2 == 0) {
            // Doubles around a power of ten, where the decimal exponent's estimate is off.
            d = std::nextafter(std::pow(10.0, static_cast<int>(random() % 630) - 323),
                               random() % 2 == 0 ? 0.0 : HUGE_VAL);
        }
        const std::string native = FloatToStr<NativeExtended>(d);
        const std::string soft = FloatToStr<SoftExtended>(d);
        mismatches.Check(native == soft,
                         [&] { return "FloatToStr(" + std::to_string(DoubleBits(d)) + ")" + Results(native, soft); });
    }
    EXPECT_EQ(mismatches.Count(), 0) << "of " << mismatches.Checked();
}

// Runs the calculation through a table, as a user's input would go. It needs at least five values:
// value 0 goes to row 1 and value 4 to row 5.
template <class Ext>
std::string CalculationOutcome(const std::vector<std::string>& values)
{
    ParameterTable table;
    for (int row = 1; row <= 5; ++row) {
        table.SetCells(ParameterTable::kValueColumn, row, values[static_cast<std::size_t>(row - 1)]);
    }
    try {
        CalculateTurnCount<Ext>(table);
        // The turn count is computed again from the table's inputs and its bits are appended, so a
        // difference too small to change the displayed text still counts.
        return table.Cells(ParameterTable::kValueColumn, ParameterTable::kTurnCountRow) + " " +
               std::to_string(DoubleBits(TurnCount<Ext>(ReadTurnInputs<Ext>(table))));
    } catch (const Exception& error) {
        return error.Message();
    }
}

TEST(ExtendedBackends, CalculateTheSameTurnCounts)
{
    const ScopedDecimalSeparator dot('.');
    const std::vector<std::string> texts = TextCorpus();
    std::mt19937_64 random(1532);
    const auto pick = [&] {
        // Mostly numbers, so that most runs get through all five rows.
        const std::string& text = texts[RandomIndex(random, texts.size())];
        // The generated exponents run from -350 to 349, past both ends of the double range, so
        // overflow and underflow in the calculation are reached as well.
        return random() % 4 == 0 ? text
                                 : std::to_string(random() % 1000) + "." + std::to_string(random() % 1000) + "e" +
                                       std::to_string(static_cast<int>(random() % 700) - 350);
    };
    Mismatches mismatches;
    for (int i = 0; i < 100000; ++i) {
        // A braced list is evaluated from left to right, so the rows receive their texts in the
        // order they were drawn.
        const std::vector<std::string> values = {pick(), pick(), pick(), pick(), pick()};
        const std::string native = CalculationOutcome<NativeExtended>(values);
        const std::string soft = CalculationOutcome<SoftExtended>(values);
        mismatches.Check(native == soft, [&] {
            return "calculation(" + values[0] + ", " + values[1] + ", " + values[2] + ", " + values[3] + ", " +
                   values[4] + ")" + Results(native, soft);
        });
    }
    EXPECT_EQ(mismatches.Count(), 0) << "of " << mismatches.Checked();
}

}  // namespace
}  // namespace vintrel
