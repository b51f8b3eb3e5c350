/*
 * Compares the portable 64-bit multiplication and 128-by-64-bit division with unsigned __int128,
 * over all triples of edge values and then random ones.
 */
#include <gtest/gtest.h>

#include <random>

#include "calc/uint128.h"

namespace vintrel {
namespace {

// The portable arithmetic serves compilers without a 128-bit type; here it is
// checked against that type.
#ifdef __SIZEOF_INT128__
TEST(UInt128, PortableArithmeticMatchesTheCompilersWideType)
{
    std::mt19937_64 random(7);
    const std::uint64_t edges[] = {0, 1, 2, 0xFFFFFFFFU, 0x100000000U, 0x8000000000000000U, ~std::uint64_t{0}};
    const auto check = [](std::uint64_t a, std::uint64_t b, std::uint64_t divisor) {
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        const UInt128 portable = PortableMultiplyWide(a, b);
        ASSERT_EQ(portable.high, static_cast<std::uint64_t>(product >> 64)) << a << " * " << b;
        ASSERT_EQ(portable.low, static_cast<std::uint64_t>(product)) << a << " * " << b;
        if (divisor == 0) {
            return;
        }
        // Taking the high half modulo the divisor keeps it below the divisor, so the quotient fits
        // in 64 bits. With a = 7 and divisor 2 the high half is 1, and the quotient stays below
        // 2^64.
        const UInt128 dividend = {a % divisor, b};
        const unsigned __int128 n = (static_cast<unsigned __int128>(dividend.high) << 64) | dividend.low;
        const Division division = PortableDivideWide(dividend, divisor);
        ASSERT_EQ(division.quotient, static_cast<std::uint64_t>(n / divisor)) << a << ":" << b << " / " << divisor;
        ASSERT_EQ(division.remainder, static_cast<std::uint64_t>(n % divisor));
    };
    for (const std::uint64_t a : edges) {
        for (const std::uint64_t b : edges) {
            for (const std::uint64_t d : edges) {
                check(a, b, d);
            }
        }
    }
    for (int i = 0; i < 100000; ++i) {
        // Half of the divisors get their top bit set and the others their lowest, so none is zero
        // and the division is checked every time.
        check(random(), random(), random() | (i % 2 == 0 ? std::uint64_t{1} << 63 : 1U));
    }
}
#endif

}  // namespace
}  // namespace vintrel
