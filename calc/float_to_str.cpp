#include "calc/float_to_str.h"

#include <charconv>
#include <string_view>

namespace vintrel {
namespace detail {
namespace {

constexpr int kShownDigits = 15;
constexpr std::uint64_t kPowerOfTen15 = 1'000'000'000'000'000ULL;

NumberText Layout(std::string_view digits, int exponent, bool negative, char separator)
{
    const int count = static_cast<int>(digits.size());
    NumberText text;
    if (negative) {
        text.Append('-');
    }
    if (exponent > kShownDigits || exponent < -3) {
        text.Append(digits[0]);
        if (count > 1) {
            text.Append(separator);
            text.Append(digits.substr(1));
        }
        text.Append('E');
        char power[8];
        text.Append({power, std::to_chars(power, power + sizeof power, exponent - 1).ptr});
    } else if (exponent >= 1) {
        if (count > exponent) {
            text.Append(digits.substr(0, static_cast<std::size_t>(exponent)));
            text.Append(separator);
            text.Append(digits.substr(static_cast<std::size_t>(exponent)));
        } else {
            text.Append(digits);
            text.AppendZeros(static_cast<std::size_t>(exponent - count));
        }
    } else {
        text.Append('0');
        text.Append(separator);
        text.AppendZeros(static_cast<std::size_t>(-exponent));
        text.Append(digits);
    }
    return text;
}

}  // namespace

int EstimateDecimalExponent(int binaryExponent)
{
    const std::int32_t scaled = binaryExponent * 19728;
    const std::int32_t quotient = scaled / 65536;
    return (scaled % 65536 < 0 ? quotient - 1 : quotient) + 1;
}

NumberText FormatWorkingDigits(std::uint64_t working, int exponent, bool negative, char separator)
{
    // Only the 16th digit decides, so a 16th digit of exactly 5 always rounds up.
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
    char digits[kShownDigits];
    const char* end = std::to_chars(digits, digits + kShownDigits, shown).ptr;
    return Layout(std::string_view(digits, static_cast<std::size_t>(end - digits)), exponent, negative, separator);
}

}  // namespace detail

std::string FloatToStr(Extended value) { return BasicFloatToStr(value); }

NumberText FloatToText(Extended value) { return BasicFloatToText(value); }

}  // namespace vintrel
