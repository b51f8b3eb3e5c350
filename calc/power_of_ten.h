#pragma once

#include <array>
#include <limits>

#include "calc/extended.h"

namespace vintrel {

// 10^k for k = 0..31; 10^(32k) for k = 1..15; 10^(512k) for k = 1..9.
extern const std::array<Extended, 32> kPowersOfTen;
extern const std::array<Extended, 15> kPowersOfTen32;
extern const std::array<Extended, 9> kPowersOfTen512;

// Beyond this magnitude the tables have no factor: the scaling saturates.
inline constexpr long long kPowerOfTenLimit = 5120;

// value × 10^n, or value ÷ 10^-n for negative n, rounded to extended after each
// table factor. n ≥ 5120 gives infinity, n ≤ -5120 gives zero.
Extended ScaleByPowerOfTen(Extended value, long long n);

}  // namespace vintrel
