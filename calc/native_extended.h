#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "calc/extended_bits.h"

// Where long double is the x87 80-bit format (GCC and Clang on x86), the unit
// itself does the extended arithmetic.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && defined(__LDBL_MAX_EXP__) && __LDBL_MAX_EXP__ == 16384
#define VINTREL_HAVE_NATIVE_EXTENDED 1

namespace vintrel {

// The extended type on the x87 unit, with the interface of SoftExtended.
class NativeExtended {
public:
    constexpr NativeExtended() = default;
    constexpr NativeExtended(double value) : value_(value) {}
    static NativeExtended FromLongDouble(long double value)
    {
        NativeExtended x;
        x.value_ = value;
        return x;
    }
    static NativeExtended FromInteger(std::uint64_t value) { return FromLongDouble(static_cast<long double>(value)); }
    static NativeExtended FromBits(ExtendedBits bits)
    {
        NativeExtended x;
        std::memcpy(&x.value_, &bits.significand, sizeof bits.significand);
        std::memcpy(reinterpret_cast<char*>(&x.value_) + sizeof bits.significand, &bits.signAndExponent,
                    sizeof bits.signAndExponent);
        return x;
    }

    ExtendedBits Bits() const
    {
        ExtendedBits bits;
        std::memcpy(&bits.significand, &value_, sizeof bits.significand);
        std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value_) + sizeof bits.significand,
                    sizeof bits.signAndExponent);
        return bits;
    }

    double ToDouble() const { return static_cast<double>(value_); }
    std::uint64_t ToUint64() const { return static_cast<std::uint64_t>(value_); }
    NativeExtended RoundToInteger() const { return FromLongDouble(std::rint(value_)); }
    // RoundToInteger().ToUint64() for a value from 0 to below 2^62, in one
    // instruction: the unit's own store as an integer rounds in the mode in
    // force, as rint does, and spares both rint and the switch to truncation
    // that a cast needs.
    std::uint64_t RoundToUint64() const
    {
        std::int64_t integer;
        asm("fistpll %0" : "=m"(integer) : "t"(value_) : "st");
        return static_cast<std::uint64_t>(integer);
    }
    // Read from the exponent field where the value is normal, which spares a
    // library call on the path of every number shown.
    int BinaryExponent() const
    {
        const ExtendedBits bits = Bits();
        const int biasedExponent = bits.BiasedExponent();
        const bool normal =
            biasedExponent != 0 && biasedExponent != ExtendedBits::kExponentMask && (bits.significand >> 63) != 0;
        return normal ? biasedExponent - ExtendedBits::kExponentBias : std::ilogb(value_);
    }

    bool IsNaN() const { return std::isnan(value_); }
    bool IsInf() const { return std::isinf(value_); }
    bool IsZero() const { return value_ == 0; }
    bool SignBit() const { return std::signbit(value_); }
    NativeExtended Abs() const { return FromLongDouble(std::fabs(value_)); }
    NativeExtended operator-() const { return FromLongDouble(-value_); }

    friend NativeExtended operator+(NativeExtended a, NativeExtended b) { return FromLongDouble(a.value_ + b.value_); }
    friend NativeExtended operator-(NativeExtended a, NativeExtended b) { return FromLongDouble(a.value_ - b.value_); }
    friend NativeExtended operator*(NativeExtended a, NativeExtended b) { return FromLongDouble(a.value_ * b.value_); }
    friend NativeExtended operator/(NativeExtended a, NativeExtended b) { return FromLongDouble(a.value_ / b.value_); }

    friend bool operator==(NativeExtended a, NativeExtended b) { return a.value_ == b.value_; }
    friend bool operator<(NativeExtended a, NativeExtended b) { return a.value_ < b.value_; }
    friend bool operator>(NativeExtended a, NativeExtended b) { return a.value_ > b.value_; }
    friend bool operator<=(NativeExtended a, NativeExtended b) { return a.value_ <= b.value_; }
    friend bool operator>=(NativeExtended a, NativeExtended b) { return a.value_ >= b.value_; }

private:
    long double value_ = 0;
};

}  // namespace vintrel
#endif
