#include "calc/str_to_float.h"

#include <cmath>
#include <string>

#include "calc/decimal_separator.h"
#include "calc/exceptions.h"
#include "calc/power_of_ten.h"

namespace vintrel {
namespace {

// The exponent is read digit by digit and reading stops once it reaches this;
// any digit after that one is left unread, so the text is rejected.
constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Reject(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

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
        if (!AtEnd() && IsDigit(text_[pos_])) {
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

}  // namespace

Extended StrToFloat(std::string_view text)
{
    const char separator = DecimalSeparator;
    ValueTextReader reader(text);

    reader.SkipBlanks();
    bool negative = false;
    if (!reader.Take('+')) {
        negative = reader.Take('-');
    }

    // Each step is rounded to extended; up to 19 digits the accumulator is exact.
    Extended accumulator = 0;
    bool tookMantissa = false;
    long long fractionDigits = 0;
    int digit = 0;
    while (reader.TakeDigit(digit)) {
        accumulator = accumulator * 10 + digit;
        tookMantissa = true;
    }
    if (reader.Take(separator)) {
        tookMantissa = true;
        while (reader.TakeDigit(digit)) {
            accumulator = accumulator * 10 + digit;
            ++fractionDigits;
        }
    }
    if (!tookMantissa) {
        Reject(text);
    }

    int exponent = 0;
    if (reader.Take('E') || reader.Take('e')) {
        bool negativeExponent = false;
        if (!reader.Take('+')) {
            negativeExponent = reader.Take('-');
        }
        while (exponent < kExponentReadLimit && reader.TakeDigit(digit)) {
            exponent = exponent * 10 + digit;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    reader.SkipBlanks();
    if (!reader.AtEnd()) {
        Reject(text);
    }

    // An overflowed accumulator is infinite and stays so, but a large negative
    // power could still scale it to zero: it is checked on its own.
    if (std::isinf(accumulator)) {
        Reject(text);
    }
    Extended value = ScaleByPowerOfTen(accumulator, exponent - fractionDigits);
    if (std::isinf(value)) {
        Reject(text);
    }
    return negative ? -value : value;
}

}  // namespace vintrel
