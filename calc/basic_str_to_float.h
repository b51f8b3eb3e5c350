#pragma once

// The templates behind calc/str_to_float.h, over a given extended backend.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/power_of_ten.h"
#include "calc/str_to_float.h"

namespace vintrel {

namespace detail {

// Throws the EConvertError for a rejected value text.
[[noreturn]] void RejectValueText(std::string_view text);

// The exponent is read digit by digit and reading stops once it reaches this;
// any digit after that one is left unread, so the text is rejected.
inline constexpr int kExponentReadLimit = 500;

class ValueTextReader {
public:
    explicit ValueTextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char c)
    {
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool TakeDigit(int& digit)
    {
        if (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            digit = text_[pos_++] - '0';
            return true;
        }
        return false;
    }
    void SkipBlanks()
    {
        while (Take(' ')) {
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads digits as acc = acc × 10 + digit, each step rounded to extended.
// While the integer read so far stays below 2^64, acc × 10 and acc × 10 +
// digit are integers below 2^64 too, which the 64-bit significand holds
// exactly: no step rounds, and the extended accumulator equals that integer.
// So it is kept as an integer, widened once (exactly), and only digits beyond
// 2^64 go through extended arithmetic, from the same value.
template <class Ext>
class DigitAccumulator {
public:
    void Add(int digit)
    {
        if (!extended_) {
            if (integer_ <= kLargestExactlyGrown) {
                integer_ = integer_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            extended_ = true;
            value_ = Ext::FromInteger(integer_);
        }
        value_ = value_ * Ext(10) + Ext(digit);
    }

    Ext Value() const { return extended_ ? value_ : Ext::FromInteger(integer_); }

private:
    // The largest integer that × 10 + 9 keeps below 2^64.
    static constexpr std::uint64_t kLargestExactlyGrown = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

    std::uint64_t integer_ = 0;
    bool extended_ = false;
    Ext value_;
};

}  // namespace detail

template <class Ext>
Ext StrToFloat(std::string_view text)
{
    const char separator = DecimalSeparator;
    detail::ValueTextReader reader(text);

    reader.SkipBlanks();
    bool negative = false;
    if (!reader.Take('+')) {
        negative = reader.Take('-');
    }

    detail::DigitAccumulator<Ext> digits;
    bool tookMantissa = false;
    long long fractionDigits = 0;
    int digit = 0;
    while (reader.TakeDigit(digit)) {
        digits.Add(digit);
        tookMantissa = true;
    }
    if (reader.Take(separator)) {
        tookMantissa = true;
        while (reader.TakeDigit(digit)) {
            digits.Add(digit);
            ++fractionDigits;
        }
    }
    if (!tookMantissa) {
        detail::RejectValueText(text);
    }

    int exponent = 0;
    if (reader.Take('E') || reader.Take('e')) {
        bool negativeExponent = false;
        if (!reader.Take('+')) {
            negativeExponent = reader.Take('-');
        }
        while (exponent < detail::kExponentReadLimit && reader.TakeDigit(digit)) {
            exponent = exponent * 10 + digit;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    reader.SkipBlanks();
    if (!reader.AtEnd()) {
        detail::RejectValueText(text);
    }

    // An overflowed accumulator is infinite and stays so, but a large negative
    // power could still scale it to zero: it is checked on its own.
    const Ext accumulator = digits.Value();
    if (accumulator.IsInf()) {
        detail::RejectValueText(text);
    }
    const Ext value = ScaleByPowerOfTen(accumulator, exponent - fractionDigits);
    if (value.IsInf()) {
        detail::RejectValueText(text);
    }
    return negative ? -value : value;
}

}  // namespace vintrel
