#pragma once

// The templates behind calc/float_to_str.h, over a given extended backend.

#include <cstdint>
#include <string>
#include <type_traits>

#include "calc/decimal_separator.h"
#include "calc/float_to_str.h"
#include "calc/number_text.h"
#include "calc/power_of_ten.h"

namespace vintrel {

namespace detail {

inline constexpr int kWorkingDigits = 18;
inline constexpr std::uint64_t kPowerOfTen17 = 100'000'000'000'000'000ULL;
inline constexpr std::uint64_t kPowerOfTen18 = 1'000'000'000'000'000'000ULL;

// floor(e × log10 2) + 1, with 19728/65536 standing for log10 2 and the
// division rounding towards minus infinity.
int EstimateDecimalExponent(int binaryExponent);

// The text of 0.D1…D18 × 10^exponent, `working` holding the digits D1…D18,
// rounded to 15 digits on the 16th alone.
NumberText FormatWorkingDigits(std::uint64_t working, int exponent, bool negative, char separator);

}  // namespace detail

template <class Ext>
NumberText FloatToText(std::type_identity_t<Ext> value)
{
    const char separator = DecimalSeparator;
    if (value.IsNaN()) {
        return NumberText("NAN");
    }
    if (value.IsInf()) {
        return NumberText(value.SignBit() ? "-INF" : "INF");
    }
    if (value.IsZero()) {
        return NumberText("0");
    }
    const Ext magnitude = value.Abs();
    int exponent = detail::EstimateDecimalExponent(magnitude.BinaryExponent());

    // Normalise to 18 digits: the estimate may be one off either way. As
    // 19728/65536 falls short of log10 2 by less than 5e-6 and e stays below
    // 16384, the estimate is above log10 |x| - 0.38, so the scaled value stays
    // below 2.4 × 10^18, inside the 2^62 that RoundToUint64 takes. Every
    // integer here is exact in extended, so comparing and × 10 on integers
    // give the same digits.
    const Ext ten = 10;
    std::uint64_t y = ScaleByPowerOfTen(magnitude, detail::kWorkingDigits - exponent).RoundToUint64();
    if (y >= detail::kPowerOfTen18) {
        y = (Ext::FromInteger(y) / ten).RoundToUint64();
        ++exponent;
    }
    if (y < detail::kPowerOfTen17) {
        y *= 10;
        --exponent;
    }
    return detail::FormatWorkingDigits(y, exponent, value.SignBit(), separator);
}

template <class Ext>
std::string FloatToStr(std::type_identity_t<Ext> value)
{
    return FloatToText<Ext>(value).ToString();
}

}  // namespace vintrel
