#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

#include "calc/decimal_separator.h"
#include "calc/extended.h"

namespace vintrel::testing {

// An extended value's bits as text, for outcomes compared as strings.
inline std::string Hex(const ExtendedBits& bits)
{
    std::ostringstream out;
    out << bits;
    return out.str();
}

struct DoubleBits {
    std::uint64_t bits;
    // memcpy, not std::bit_cast, which libc++ 13 (Emscripten's) lacks.
    explicit DoubleBits(double value) { std::memcpy(&bits, &value, sizeof bits); }
    bool operator==(const DoubleBits&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const DoubleBits& d)
    {
        return out << std::hex << "0x" << d.bits << std::dec;
    }
};

// Puts a decimal separator in force for one test and restores the previous one.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator) : saved_(DecimalSeparator) { DecimalSeparator = separator; }
    ~ScopedDecimalSeparator() { DecimalSeparator = saved_; }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char saved_;
};

inline std::string ConvertErrorMessage(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

}  // namespace vintrel::testing
