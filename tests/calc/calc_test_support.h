#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "calc/decimal_separator.h"
#include "calc/extended.h"

namespace vintrel::testing {

// The 80 bits of an extended, so that tests compare values to the last bit and
// tell +0 from -0.
struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;

    explicit ExtendedBits(Extended value)
    {
        std::memcpy(&significand, &value, sizeof significand);
        std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8,
                    sizeof signAndExponent);
    }
    bool operator==(const ExtendedBits&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const ExtendedBits& bits)
    {
        return out << std::hex << "0x" << bits.signAndExponent << ':' << bits.significand
                   << std::dec;
    }
};

struct DoubleBits {
    std::uint64_t bits;
    explicit DoubleBits(double value) : bits(std::bit_cast<std::uint64_t>(value)) {}
    bool operator==(const DoubleBits&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const DoubleBits& d)
    {
        return out << std::hex << "0x" << d.bits << std::dec;
    }
};

// Puts a decimal separator in force for one test and restores the previous one.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator) : saved_(DecimalSeparator)
    {
        DecimalSeparator = separator;
    }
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
