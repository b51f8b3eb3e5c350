#include "calc/power_of_ten.h"

namespace vintrel {

// Each entry is the extended value nearest to its power; up to 1e27 they are exact.
const std::array<Extended, 32> kPowersOfTen = {
    1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L, 1e10L, 1e11L, 1e12L,
    1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L,
    1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L
};

const std::array<Extended, 15> kPowersOfTen32 = {
    1e32L, 1e64L, 1e96L, 1e128L, 1e160L, 1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
    1e384L, 1e416L, 1e448L, 1e480L
};

const std::array<Extended, 9> kPowersOfTen512 = {
    1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L
};

namespace {

// Applying the factors in a fixed order makes the rounded result reproducible:
// the small power first, then the 32-step, then the 512-step.
template <typename Apply>
Extended ApplyPowerOfTen(Extended value, int magnitude, Apply apply)
{
    value = apply(value, kPowersOfTen[magnitude % 32]);
    if (const int step32 = (magnitude / 32) % 16; step32 != 0) {
        value = apply(value, kPowersOfTen32[step32 - 1]);
    }
    if (const int step512 = magnitude / 512; step512 != 0) {
        value = apply(value, kPowersOfTen512[step512 - 1]);
    }
    return value;
}

}  // namespace

Extended ScaleByPowerOfTen(Extended value, long long n)
{
    if (n == 0) {
        return value;
    }
    if (n >= kPowerOfTenLimit) {
        return std::numeric_limits<Extended>::infinity();
    }
    if (n <= -kPowerOfTenLimit) {
        return 0;
    }
    if (n > 0) {
        return ApplyPowerOfTen(value, static_cast<int>(n),
                               [](Extended v, Extended power) { return v * power; });
    }
    return ApplyPowerOfTen(value, static_cast<int>(-n),
                           [](Extended v, Extended power) { return v / power; });
}

}  // namespace vintrel
