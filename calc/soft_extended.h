#pragma once

#include <cstdint>

#include "calc/extended_bits.h"

namespace vintrel {

// The 80-bit extended format in software, for platforms whose long double is
// something else: a 64-bit significand with an explicit integer bit, a 15-bit
// exponent with subnormals, every operation rounded once to nearest with ties
// to even, overflow to infinity, and NaNs as the x87 unit makes and passes them.
class SoftExtended {
public:
    constexpr SoftExtended() = default;
    SoftExtended(double value);  // exact: every double is an extended
    static SoftExtended FromInteger(std::uint64_t value);
    static constexpr SoftExtended FromBits(ExtendedBits bits)
    {
        SoftExtended x;
        x.bits_ = bits;
        return x;
    }

    constexpr ExtendedBits Bits() const { return bits_; }

    // Rounded to nearest, ties to even, with gradual underflow; infinite
    // beyond the double range.
    double ToDouble() const;
    // The value of an integral extended from 0 to 2^64 - 1.
    std::uint64_t ToUint64() const;
    // The nearest integer, ties to even, keeping the sign of a zero.
    SoftExtended RoundToInteger() const;
    // RoundToInteger().ToUint64(), for a value from 0 to below 2^62.
    std::uint64_t RoundToUint64() const { return RoundToInteger().ToUint64(); }
    // e with 2^e <= |x| < 2^(e+1), for a finite non-zero x.
    int BinaryExponent() const;

    bool IsNaN() const;
    bool IsInf() const;
    bool IsZero() const;
    bool SignBit() const { return (bits_.signAndExponent & 0x8000U) != 0; }
    SoftExtended Abs() const { return FromBits({std::uint16_t(bits_.BiasedExponent()), bits_.significand}); }
    SoftExtended operator-() const
    {
        return FromBits({std::uint16_t(bits_.signAndExponent ^ 0x8000U), bits_.significand});
    }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);

    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b < a || a == b; }

private:
    ExtendedBits bits_;
};

}  // namespace vintrel
