/*
 * Verifies the stored powers of ten against values worked out by exact integer arithmetic, then
 * the scaling built on those tables. BigNatural multiplies up 10^k without any rounding and rounds
 * once, at the end, to the extended format. The expected bits therefore owe nothing to the
 * arithmetic under test.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "calc/extended.h"
#include "calc/float_to_str.h"
#include "calc/power_of_ten.h"
#include "calc_test_support.h"

namespace vintrel {
namespace {

using testing::ScopedDecimalSeparator;

// An exact non-negative integer, little-endian in 32-bit words: an independent
// way to know every power of ten to the last bit.
class BigNatural {
public:
    static BigNatural PowerOfTen(int exponent)
    {
        BigNatural n;
        n.words_ = {1};
        for (int i = 0; i < exponent; ++i) {
            n.MultiplyBy(10);
        }
        return n;
    }

    // Relies on the top word being nonzero, which MultiplyBy keeps by appending a word just for a
    // nonzero carry. 10^10 takes two words with 2 in the upper one, so its length is 32 + 2 = 34
    // bits.
    int BitLength() const { return static_cast<int>(words_.size() - 1) * 32 + std::bit_width(words_.back()); }
    bool Bit(int index) const
    {
        // A negative index reads as 0, so numbers shorter than 64 bits are padded with zeros on
        // the right and have no guard bit.
        return index >= 0 && ((words_[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1U);
    }
    bool AnyBitBelow(int index) const
    {
        for (int i = 0; i < index; ++i) {
            if (Bit(i)) {
                return true;
            }
        }
        return false;
    }

    // The extended value nearest to this number: 64 bits, ties to even.
    ExtendedBits NearestExtended() const
    {
        const int length = BitLength();
        std::uint64_t significand = 0;
        for (int i = 0; i < 64; ++i) {
            significand = (significand << 1) | (Bit(length - 1 - i) ? 1U : 0U);
        }
        int exponent = length - 1;
        const int guard = length - 65;
        // The guard bit is the first one that does not fit. Anything set below it means more than
        // half, so round up; an exact half rounds up just when the significand is odd.
        if (Bit(guard) && (AnyBitBelow(guard) || (significand & 1U))) {
            // Rounding up all ones wraps to 0, meaning 2^64: the significand becomes a lone top
            // bit and the exponent grows by one.
            if (++significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
        return {static_cast<std::uint16_t>(exponent + 16383), significand};
    }

private:
    void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& word : words_) {
            const std::uint64_t product = std::uint64_t{word} * factor + carry;
            word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            words_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    std::vector<std::uint32_t> words_;
};

TEST(PowerOfTenTables, EveryEntryIsTheNearestExtended)
{
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(kPowersOfTenBits[k], BigNatural::PowerOfTen(k).NearestExtended()) << "10^" << k;
    }
    // The second and third tables start at 10^32 and 10^512, hence the index k - 1.
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(kPowersOfTen32Bits[k - 1], BigNatural::PowerOfTen(32 * k).NearestExtended()) << "10^" << 32 * k;
    }
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(kPowersOfTen512Bits[k - 1], BigNatural::PowerOfTen(512 * k).NearestExtended()) << "10^" << 512 * k;
    }
}

TEST(ScaleByPowerOfTen, ReachesEveryTableFactorAndSaturatesBeyond)
{
    const ScopedDecimalSeparator dot('.');
    // Scaling by 10^0 must return the very same bits.
    EXPECT_EQ(ScaleByPowerOfTen(Extended(1.5), 0).Bits(), Extended(1.5).Bits());
    // 5119 is the last power the tables reach, in either direction.
    EXPECT_EQ(FloatToStr(ScaleByPowerOfTen(Extended(1e-300), 5119)), "1E4819");
    EXPECT_EQ(FloatToStr(ScaleByPowerOfTen(Extended(1e300), -5119)), "1E-4819");
    // Saturation goes by the exponent, not by the result: 1e-300 × 10^5120 would be 1e4820, which
    // extended can hold, yet it gives infinity. The tables end at 31 + 15 × 32 + 9 × 512 = 5119.
    EXPECT_TRUE(ScaleByPowerOfTen(Extended(1e-300), 5120).IsInf());
    EXPECT_TRUE(ScaleByPowerOfTen(Extended(1e300), -5120).IsZero());
}

}  // namespace
}  // namespace vintrel
