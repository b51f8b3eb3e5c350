#pragma once

#include <cstdint>
#include <string>

#include "calc/decimal_separator.h"
#include "calc/extended.h"
#include "calc/power_of_ten.h"

namespace vintrel {

// The text of a number in the general format with 15 significant digits and the
// current DecimalSeparator: no grouping, no plus sign, an upper-case "E" in
// scientific notation; "INF", "-INF" and "NAN" for the special values.
std::string FloatToStr(Extended value);

// FloatToStr over a given extended backend.
template <class Ext>
std::string BasicFloatToStr(Ext value);

namespace detail {

inline constexpr int kWorkingDigits = 18;

// floor(e × log10 2) + 1, with 19728/65536 standing for log10 2 and the
// division rounding towards minus infinity.
int EstimateDecimalExponent(int binaryExponent);

// The text of 0.D1…D18 × 10^exponent, `working` holding the digits D1…D18,
// rounded to 15 digits on the 16th alone.
std::string FormatWorkingDigits(std::uint64_t working, int exponent, bool negative, char separator);

}  // namespace detail

template <class Ext>
std::string BasicFloatToStr(Ext value)
{
    const char separator = DecimalSeparator;
    if (value.IsNaN()) {
        return "NAN";
    }
    if (value.IsInf()) {
        return value.SignBit() ? "-INF" : "INF";
    }
    if (value.IsZero()) {
        return "0";
    }
    const Ext magnitude = value.Abs();
    int exponent = detail::EstimateDecimalExponent(magnitude.BinaryExponent());

    // Normalise to 18 digits: the estimate may be one off either way.
    const PowerOfTenTables<Ext>& powers = PowersOfTen<Ext>();
    const Ext ten = 10;
    Ext y = ScaleByPowerOfTen(magnitude, detail::kWorkingDigits - exponent).RoundToInteger();
    if (y >= powers.ones[detail::kWorkingDigits]) {
        y = (y / ten).RoundToInteger();
        ++exponent;
    }
    if (y < powers.ones[detail::kWorkingDigits - 1]) {
        y = y * ten;
        --exponent;
    }
    return detail::FormatWorkingDigits(y.ToUint64(), exponent, value.SignBit(), separator);
}

}  // namespace vintrel
