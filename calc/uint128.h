#pragma once

#include <cstdint>

namespace vintrel {

// An unsigned 128-bit integer for the software extended arithmetic: products
// of two significands, and quotients with their remainder.
struct UInt128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

struct Division {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// The exact product of two 64-bit integers, with 64-bit operations only.
inline UInt128 PortableMultiplyWide(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t aLow = a & 0xFFFFFFFFU;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFU;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFU) + (lowHigh & 0xFFFFFFFFU);
    return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFU)};
}

// Quotient and remainder of `dividend` by `divisor`, with 64-bit operations
// only; dividend.high must be below `divisor`, so the quotient fits 64 bits.
inline Division PortableDivideWide(UInt128 dividend, std::uint64_t divisor)
{
    std::uint64_t remainder = dividend.high;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((dividend.low >> bit) & 1U);
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1U;
        }
    }
    return {quotient, remainder};
}

#ifdef __SIZEOF_INT128__
inline UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

inline Division DivideWide(UInt128 dividend, std::uint64_t divisor)
{
    const unsigned __int128 n = (static_cast<unsigned __int128>(dividend.high) << 64) | dividend.low;
    return {static_cast<std::uint64_t>(n / divisor), static_cast<std::uint64_t>(n % divisor)};
}
#else
inline UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) { return PortableMultiplyWide(a, b); }
inline Division DivideWide(UInt128 dividend, std::uint64_t divisor) { return PortableDivideWide(dividend, divisor); }
#endif

}  // namespace vintrel
