#pragma once

#include <limits>

namespace vintrel {

// Every conversion and every intermediate of the turn count is computed with a
// 64-bit significand, rounded to nearest with ties to even. On x86-64 with GCC
// or Clang that is exactly what long double gives.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "the calculation core needs the 80-bit extended format for long double");

}  // namespace vintrel
