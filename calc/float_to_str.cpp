#include "calc/float_to_str.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace vintrel {
namespace detail {
namespace {

constexpr int kShownDigits = 15;
// The longest text: a sign, the digits, the separator, "E" and a
// five-character power such as -4951.
static_assert(NumberText::kCapacity >= 1 + kShownDigits + 1 + 1 + 5);
constexpr std::uint64_t kPowerOfTen15 = 1'000'000'000'000'000ULL;
constexpr std::uint64_t kPowerOfTen8 = 100'000'000ULL;

// "00", "01", … "99": two digits per division halve the divisions.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The eight digits of a value below 10^8, leading zeros included. Each pair
// is copied whole: merged into wider stores, the digits were read back
// through a stalled load, several percent of the batch's time.
void WriteEightDigits(std::uint32_t value, char* out)
{
    for (int at = 6; at >= 0; at -= 2) {
        const std::uint32_t pair = value % 100;
        value /= 100;
        std::memcpy(out + at, &kDigitPairs[2 * pair], 2);
    }
}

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
        const char* powerEnd = std::to_chars(power, power + sizeof power, exponent - 1).ptr;
        // Pointer and length: libc++ 13 (Emscripten's) has no string_view(first, last).
        text.Append({power, static_cast<std::size_t>(powerEnd - power)});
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
    // Eighteen working digits leave exactly fifteen here, written as the seven
    // digits above 10^8 and the eight below it.
    char digits[kShownDigits + 1];
    WriteEightDigits(static_cast<std::uint32_t>(shown / kPowerOfTen8), digits);
    WriteEightDigits(static_cast<std::uint32_t>(shown % kPowerOfTen8), digits + 8);
    std::string_view shownDigits(digits + 1, kShownDigits);
    while (shownDigits.back() == '0') {
        shownDigits.remove_suffix(1);
    }
    return Layout(shownDigits, exponent, negative, separator);
}

}  // namespace detail
}  // namespace vintrel
