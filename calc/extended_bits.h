#pragma once

#include <cstdint>
#include <ostream>

namespace vintrel {

// The 80 bits of an extended value as the x87 unit stores them: a sign bit and
// a 15-bit biased exponent, and a 64-bit significand with an explicit integer
// bit. Both backends read and write this form, so their results can be
// compared to the last bit.
struct ExtendedBits {
    // The exponent field's bits, and its value for infinities and NaNs.
    static constexpr std::uint16_t kExponentMask = 0x7FFF;
    // The biased exponent of 1.0.
    static constexpr int kExponentBias = 16383;

    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;

    int BiasedExponent() const { return signAndExponent & kExponentMask; }

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ExtendedBits& bits)
    {
        const auto flags = out.flags();
        out << std::hex << "0x" << bits.signAndExponent << ":0x" << bits.significand;
        out.flags(flags);
        return out;
    }
};

}  // namespace vintrel
