#include "calc/float_to_str.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "calc/decimal_separator.h"
#include "calc/power_of_ten.h"

namespace vintrel {
namespace {

constexpr int kShownDigits = 15;
constexpr int kWorkingDigits = 18;
constexpr std::uint64_t kPowerOfTen15 = 1'000'000'000'000'000ULL;

// value = 0.digits × 10^exponent; the digits have no leading or trailing zeros.
struct DecimalForm {
    char digits[kShownDigits];
    int count = 0;
    int exponent = 0;
};

// floor(e × log10 2) + 1, with 19728/65536 standing for log10 2 and the
// division rounding towards minus infinity.
int EstimateDecimalExponent(int binaryExponent)
{
    const std::int32_t scaled = binaryExponent * 19728;
    const std::int32_t quotient = scaled / 65536;
    return (scaled % 65536 < 0 ? quotient - 1 : quotient) + 1;
}

DecimalForm ToDecimalForm(Extended magnitude)
{
    int binaryExponentPlusOne = 0;
    std::frexp(magnitude, &binaryExponentPlusOne);
    int exponent = EstimateDecimalExponent(binaryExponentPlusOne - 1);

    // std::rint rounds ties to even: the rounding mode is never changed.
    Extended y = std::rint(ScaleByPowerOfTen(magnitude, kWorkingDigits - exponent));
    if (y >= kPowersOfTen[kWorkingDigits]) {
        y = std::rint(y / 10);
        ++exponent;
    }
    if (y < kPowersOfTen[kWorkingDigits - 1]) {
        y *= 10;
        --exponent;
    }

    // Only the 16th digit decides, so a 16th digit of exactly 5 always rounds up.
    const auto working = static_cast<std::uint64_t>(y);
    std::uint64_t shown = working / 1000;
    if ((working / 100) % 10 >= 5) {
        ++shown;
    }
    if (shown == kPowerOfTen15) {
        shown /= 10;
        ++exponent;
    }
    while (shown % 10 == 0) {
        shown /= 10;
    }
    DecimalForm form;
    form.count = static_cast<int>(std::to_chars(form.digits, form.digits + kShownDigits, shown).ptr - form.digits);
    form.exponent = exponent;
    return form;
}

std::string Layout(const DecimalForm& form, bool negative, char separator)
{
    const std::string_view digits(form.digits, static_cast<std::size_t>(form.count));
    const int count = form.count;
    const int exponent = form.exponent;

    std::string text;
    text.reserve(24);
    if (negative) {
        text += '-';
    }
    if (exponent > kShownDigits || exponent < -3) {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        char power[8];
        text.append(power, std::to_chars(power, power + sizeof power, exponent - 1).ptr);
    } else if (exponent >= 1) {
        if (count > exponent) {
            text += digits.substr(0, static_cast<std::size_t>(exponent));
            text += separator;
            text += digits.substr(static_cast<std::size_t>(exponent));
        } else {
            text += digits;
            text.append(static_cast<std::size_t>(exponent - count), '0');
        }
    } else {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
    }
    return text;
}

}  // namespace

std::string FloatToStr(Extended value)
{
    const char separator = DecimalSeparator;
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    return Layout(ToDecimalForm(std::fabs(value)), std::signbit(value), separator);
}

}  // namespace vintrel
