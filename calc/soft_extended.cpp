/*
 * Does 80-bit extended arithmetic with integer operations alone. Addition, multiplication and
 * division first settle NaNs, infinities and zeros, then unpack both operands to a sign, an
 * exponent and a significand with its top bit set, and form a 128-bit result whose lowest bit
 * records whatever was lost below it. RoundAndPack rounds that result once; subtraction goes
 * through addition. The conversions to double and to integer share the rounding step,
 * ShiftRightRounded, but pack their own results.
 */
#include "calc/soft_extended.h"

#include <bit>
#include <cstring>

#include "calc/uint128.h"

namespace vintrel {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// Set in a quiet NaN, clear in a signaling one.
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// The x87 unit's default NaN, the result of every invalid operation.
constexpr ExtendedBits kDefaultNaN = {0xFFFF, 0xC000000000000000ULL};

std::uint16_t SignField(bool negative) { return negative ? 0x8000U : 0U; }

SoftExtended Zero(bool negative) { return SoftExtended::FromBits({SignField(negative), 0}); }

SoftExtended Infinity(bool negative)
{
    return SoftExtended::FromBits({std::uint16_t(SignField(negative) | ExtendedBits::kExponentMask), kIntegerBit});
}

// A finite non-zero value as sign × significand × 2^(exponent - 63), the
// significand's top bit set.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

// Subnormals are normalized too, so callers need no second path: the smallest, significand 1, has
// 63 leading zeros and comes out with exponent 1 - 16383 - 63 = -16445. Zero has no top bit to
// bring up, so the operators deal with it beforehand.
Unpacked Unpack(SoftExtended x)
{
    const ExtendedBits bits = x.Bits();
    const bool negative = x.SignBit();
    const int biased = bits.BiasedExponent();
    if (biased == 0) {
        const int shift = std::countl_zero(bits.significand);
        return {negative, 1 - ExtendedBits::kExponentBias - shift, bits.significand << shift};
    }
    return {negative, biased - ExtendedBits::kExponentBias, bits.significand};
}

// Does no rounding or range check: the exponent must lie in the normal range and the significand
// must have its top bit set. Every double and every 64-bit integer other than zero meets this once
// normalized.
SoftExtended PackNormal(bool negative, int exponent, std::uint64_t significand)
{
    return SoftExtended::FromBits(
        {std::uint16_t(SignField(negative) | (exponent + ExtendedBits::kExponentBias)), significand});
}

// Drops the low `shift` bits of `m` (at least 64), rounding to nearest with
// ties to even.
std::uint64_t ShiftRightRounded(UInt128 m, int shift)
{
    std::uint64_t kept = 0;
    bool guard = false;
    bool sticky = false;
    // Split into cases because shifting a 64-bit word by 64 or more is undefined. Guard is the
    // highest bit dropped, sticky whether anything below it is set. Past 128 both stay false: m is
    // then less than half a unit and rounds to 0.
    if (shift == 64) {
        kept = m.high;
        guard = (m.low >> 63) != 0;
        sticky = (m.low << 1) != 0;
    } else if (shift < 128) {
        const int s = shift - 64;
        kept = m.high >> s;
        guard = ((m.high >> (s - 1)) & 1U) != 0;
        sticky = (m.high & ((std::uint64_t{1} << (s - 1)) - 1)) != 0 || m.low != 0;
    } else if (shift == 128) {
        guard = (m.high >> 63) != 0;
        sticky = (m.high << 1) != 0 || m.low != 0;
    }
    // Guard without sticky is an exact tie and goes to the even neighbour: 2.5 stays at 2, 3.5
    // becomes 4. A kept value of 64 ones wraps to 0 here, which RoundAndPack looks for.
    if (guard && (sticky || (kept & 1U) != 0)) {
        ++kept;
    }
    return kept;
}

// Rounds sign × m × 2^(exponent - 127), m's top bit set, to an extended:
// once, to nearest with ties to even, subnormal below the normal range and
// infinite above it.
SoftExtended RoundAndPack(bool negative, int exponent, UInt128 m)
{
    int biased = exponent + ExtendedBits::kExponentBias;
    if (biased >= ExtendedBits::kExponentMask) {
        return Infinity(negative);
    }
    // Biased 0 gives a shift of 65, one bit fewer than a normal value keeps, and each step down
    // costs another. Rounding m straight to that width matters: rounding to 64 bits first could
    // create a false tie and a different last bit.
    if (biased <= 0) {
        // A subnormal keeps fewer bits; rounding up may carry it into the
        // smallest normal, whose integer bit then sits where the field's 1 does.
        const std::uint64_t significand = ShiftRightRounded(m, 65 - biased);
        const std::uint16_t field = (significand & kIntegerBit) != 0 ? 1 : 0;
        return SoftExtended::FromBits({std::uint16_t(SignField(negative) | field), significand});
    }
    std::uint64_t significand = ShiftRightRounded(m, 64);
    // Sixty-four ones rounded up wrapped to 0. The true result is the next power of two: top bit
    // alone, exponent one higher, which may just reach infinity.
    if (significand == 0) {
        significand = kIntegerBit;
        if (++biased == ExtendedBits::kExponentMask) {
            return Infinity(negative);
        }
    }
    return SoftExtended::FromBits({std::uint16_t(SignField(negative) | biased), significand});
}

bool IsSignalingNaN(SoftExtended x) { return x.IsNaN() && (x.Bits().significand & kQuietBit) == 0; }

SoftExtended Quiet(SoftExtended x)
{
    ExtendedBits bits = x.Bits();
    bits.significand |= kQuietBit;
    return SoftExtended::FromBits(bits);
}

// The NaN an operation with a NaN operand gives: a quiet one before a
// signaling one, else the larger significand, made quiet.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b)
{
    // Callers come here only when at least one operand is a NaN, so if a is not, b is.
    if (!a.IsNaN()) {
        return Quiet(b);
    }
    if (!b.IsNaN()) {
        return Quiet(a);
    }
    if (IsSignalingNaN(a) != IsSignalingNaN(b)) {
        return IsSignalingNaN(a) ? b : a;
    }
    const std::uint64_t sa = a.Bits().significand & ~kQuietBit;
    const std::uint64_t sb = b.Bits().significand & ~kQuietBit;
    // With equal significands the positive NaN wins, so the order of the operands does not change
    // the result.
    return Quiet(sa > sb || (sa == sb && !a.SignBit()) ? a : b);
}

bool MagnitudeBelow(const Unpacked& a, const Unpacked& b)
{
    // Comparing exponents first is valid only because Unpack leaves every significand with its top
    // bit set.
    return a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand);
}

// m >> shift, with every bit shifted out kept as a sticky lowest bit.
UInt128 ShiftRightSticky(UInt128 m, int shift)
{
    // Returned early because the next branch would otherwise shift by 64 - 0 = 64 bits.
    if (shift == 0) {
        return m;
    }
    if (shift < 64) {
        const bool lost = (m.low << (64 - shift)) != 0;
        return {m.high >> shift, (m.high << (64 - shift)) | (m.low >> shift) | (lost ? 1U : 0U)};
    }
    if (shift < 128) {
        const int s = shift - 64;
        const bool lost = m.low != 0 || (s > 0 && (m.high << (64 - s)) != 0);
        return {0, (s == 0 ? m.high : m.high >> s) | (lost ? 1U : 0U)};
    }
    return {0, (m.high | m.low) != 0 ? 1U : 0U};
}

UInt128 ShiftLeft(UInt128 m, int shift)
{
    if (shift == 0) {
        return m;
    }
    if (shift < 64) {
        return {(m.high << shift) | (m.low >> (64 - shift)), m.low << shift};
    }
    // The shift must stay below 128, which holds for any non-zero m shifted by its own count of
    // leading zeros.
    return {m.low << (shift - 64), 0};
}

int CountLeadingZeros(UInt128 m) { return m.high != 0 ? std::countl_zero(m.high) : 64 + std::countl_zero(m.low); }

}  // namespace

// Widening is exact: a double's 53 significant bits and its whole exponent range fit, so even its
// subnormals become normal values here. The fraction moves up 11 places to sit just below the
// explicit integer bit.
SoftExtended::SoftExtended(double value)
{
    std::uint64_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    const bool negative = (raw >> 63) != 0;
    const int biased = static_cast<int>((raw >> 52) & 0x7FF);
    const std::uint64_t fraction = raw & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        // Loading a NaN makes it quiet.
        const std::uint64_t significand = fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | (fraction << 11);
        bits_ = {std::uint16_t(SignField(negative) | ExtendedBits::kExponentMask), significand};
    } else if (biased == 0 && fraction == 0) {
        bits_ = {SignField(negative), 0};
    } else if (biased == 0) {
        // A subnormal double is fraction × 2^-1074. The smallest, fraction 1, shifts by 63 and
        // gets exponent -1011 - 63 = -1074.
        const int shift = std::countl_zero(fraction);
        *this = PackNormal(negative, -1011 - shift, fraction << shift);
    } else {
        *this = PackNormal(negative, biased - 1023, kIntegerBit | (fraction << 11));
    }
}

SoftExtended SoftExtended::FromInteger(std::uint64_t value)
{
    if (value == 0) {
        return Zero(false);
    }
    // Exact for all 64 bits: 10 has 60 leading zeros, giving exponent 3 and 1010 in the top four
    // bits.
    const int shift = std::countl_zero(value);
    return PackNormal(false, 63 - shift, value << shift);
}

bool SoftExtended::IsNaN() const
{
    // The shift drops the explicit integer bit, so only the fraction tells a NaN from an infinity.
    return bits_.BiasedExponent() == ExtendedBits::kExponentMask && (bits_.significand << 1) != 0;
}

bool SoftExtended::IsInf() const
{
    return bits_.BiasedExponent() == ExtendedBits::kExponentMask && (bits_.significand << 1) == 0;
}

bool SoftExtended::IsZero() const { return bits_.significand == 0 && bits_.BiasedExponent() == 0; }

int SoftExtended::BinaryExponent() const { return Unpack(*this).exponent; }

double SoftExtended::ToDouble() const
{
    std::uint64_t raw = static_cast<std::uint64_t>(SignBit()) << 63;
    if (IsNaN()) {
        raw |= (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
               ((bits_.significand >> 11) & ((std::uint64_t{1} << 52) - 1));
    } else if (IsInf()) {
        raw |= std::uint64_t{0x7FF} << 52;
    } else if (!IsZero()) {
        const Unpacked u = Unpack(*this);
        const int biased = u.exponent + 1023;
        if (biased >= 0x7FF) {
            raw |= std::uint64_t{0x7FF} << 52;
        } else {
            // A subnormal double keeps fewer bits; rounding may carry a
            // significand into the exponent field, which is then right.
            const int dropped = biased >= 1 ? 11 : 12 - biased;
            // For a normal result kept still holds its leading 1 at bit 52, so the exponent field
            // is written one too low and the addition makes it up: 1.0 stores 1022, then adds 2^52
            // to reach 1023.
            std::uint64_t kept = ShiftRightRounded({u.significand, 0}, 64 + dropped);
            if (biased >= 1) {
                raw |= static_cast<std::uint64_t>(biased - 1) << 52;
            }
            raw += kept;
            if (((raw >> 52) & 0x7FF) == 0x7FF) {
                raw &= std::uint64_t{1} << 63;
                raw |= std::uint64_t{0x7FF} << 52;
            }
        }
    }
    double value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

std::uint64_t SoftExtended::ToUint64() const
{
    if (IsZero()) {
        return 0;
    }
    const Unpacked u = Unpack(*this);
    // Truncates the magnitude: 10.75 has exponent 3, and shifting by 60 leaves 10. The value must
    // be below 2^64 for the shift count to be valid.
    return u.exponent < 0 ? 0 : u.significand >> (63 - u.exponent);
}

SoftExtended SoftExtended::RoundToInteger() const
{
    if (IsNaN()) {
        return Quiet(*this);
    }
    if (IsInf() || IsZero()) {
        return *this;
    }
    const Unpacked u = Unpack(*this);
    // From 2^63 upward the lowest significand bit is worth at least 1, so there is no fraction to
    // round.
    if (u.exponent >= 63) {
        return *this;
    }
    // Below one half the answer is 0. Exponent -1 makes the shift exactly 128, where 0.5 ties to 0
    // and 0.75 rounds to 1.
    const std::uint64_t integer = u.exponent < -1 ? 0 : ShiftRightRounded({u.significand, 0}, 127 - u.exponent);
    const SoftExtended magnitude = FromInteger(integer);
    // The sign is put back even on a zero, so -0.25 gives -0.
    return u.negative ? -magnitude : magnitude;
}

SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    if (a.IsInf() || b.IsInf()) {
        if (a.IsInf() && b.IsInf() && a.SignBit() != b.SignBit()) {
            return SoftExtended::FromBits(kDefaultNaN);
        }
        return a.IsInf() ? a : b;
    }
    if (a.IsZero() || b.IsZero()) {
        if (a.IsZero() && b.IsZero()) {
            // Two zeros add to -0 only when both are negative.
            return Zero(a.SignBit() && b.SignBit());
        }
        return a.IsZero() ? b : a;
    }
    Unpacked big = Unpack(a);
    Unpacked small = Unpack(b);
    // With the larger magnitude first, the alignment shift is never negative, the difference
    // cannot go below zero, and the result takes the sign of big.
    if (MagnitudeBelow(big, small)) {
        std::swap(big, small);
    }
    const UInt128 bigM = {big.significand, 0};
    // Up to 64 places nothing is lost, as the low word starts empty. Further out, subtraction can
    // cancel at most one leading bit, so the sticky bit stays far below the rounding point.
    const UInt128 smallM = ShiftRightSticky({small.significand, 0}, big.exponent - small.exponent);
    if (big.negative == small.negative) {
        UInt128 sum = {bigM.high + smallM.high, bigM.low + smallM.low};
        sum.high += sum.low < bigM.low ? 1U : 0U;
        // A wrapped high word is smaller than what went in: for 1 + 1, 2^63 + 2^63 leaves 0.
        // Shifting right and restoring the top bit gives exponent 1, that is 2.
        if (sum.high < bigM.high) {
            // Carry out of the top: one bit more, the lowest kept as sticky.
            sum = ShiftRightSticky(sum, 1);
            sum.high |= kIntegerBit;
            return RoundAndPack(big.negative, big.exponent + 1, sum);
        }
        return RoundAndPack(big.negative, big.exponent, sum);
    }
    UInt128 difference = {bigM.high - smallM.high - (bigM.low < smallM.low ? 1U : 0U), bigM.low - smallM.low};
    if (difference.high == 0 && difference.low == 0) {
        // Exact cancellation gives +0 whichever operand was negative, as rounding to nearest
        // requires.
        return Zero(false);
    }
    // Cancelled leading bits are shifted out again: 1.5 - 1 leaves the top bit clear, so shift is
    // 1 and the exponent drops to -1, that is 0.5.
    const int shift = CountLeadingZeros(difference);
    return RoundAndPack(big.negative, big.exponent - shift, ShiftLeft(difference, shift));
}

SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    // A NaN passes through with its own sign.
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    return a + -b;
}

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsInf() || b.IsInf()) {
        // Infinity times zero is invalid, so it has to be caught before either the infinity or the
        // zero rule applies.
        if (a.IsZero() || b.IsZero()) {
            return SoftExtended::FromBits(kDefaultNaN);
        }
        return Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) {
        return Zero(negative);
    }
    const Unpacked ua = Unpack(a);
    const Unpacked ub = Unpack(b);
    UInt128 product = MultiplyWide(ua.significand, ub.significand);
    // Two significands with their top bits set multiply to between 2^126 and 2^128. The exponent
    // assumes the upper half: 1.5 × 1.5 = 2.25 keeps exponent 1, while 1 × 1 falls short, shifts
    // left once and returns to 0.
    int exponent = ua.exponent + ub.exponent + 1;
    if ((product.high & kIntegerBit) == 0) {
        product = ShiftLeft(product, 1);
        --exponent;
    }
    return RoundAndPack(negative, exponent, product);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsInf()) {
        return b.IsInf() ? SoftExtended::FromBits(kDefaultNaN) : Infinity(negative);
    }
    if (b.IsInf()) {
        return Zero(negative);
    }
    if (b.IsZero()) {
        // Division by zero gives a value and raises nothing; TurnCount tests its denominator
        // itself to report the error.
        return a.IsZero() ? SoftExtended::FromBits(kDefaultNaN) : Infinity(negative);
    }
    if (a.IsZero()) {
        return Zero(negative);
    }
    const Unpacked ua = Unpack(a);
    const Unpacked ub = Unpack(b);
    // The quotient of the significands, 64 bits of it with its top bit set,
    // then 64 bits more and whether anything remains.
    const bool below = ua.significand < ub.significand;
    // Halving the dividend when it is not below the divisor keeps its high word smaller than the
    // divisor, so the quotient fits in 64 bits, and in both cases its top bit is set.
    const UInt128 dividend = below ? UInt128{ua.significand, 0} : UInt128{ua.significand >> 1, ua.significand << 63};
    const Division first = DivideWide(dividend, ub.significand);
    // The first remainder is smaller than the divisor, so this quotient fits in 64 bits as well.
    const Division second = DivideWide({first.remainder, 0}, ub.significand);
    const UInt128 quotient = {first.quotient, second.quotient | (second.remainder != 0 ? 1U : 0U)};
    // For 1 / 3 the significands stand for 1 and 1.5, so below holds and the exponent is 0 - 1 - 1
    // = -2: 1.33… × 2^-2.
    const int exponent = ua.exponent - ub.exponent - (below ? 1 : 0);
    return RoundAndPack(negative, exponent, quotient);
}

bool operator==(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN()) {
        return false;
    }
    // +0 and -0 differ in their bits but compare equal.
    if (a.IsZero() && b.IsZero()) {
        return true;
    }
    return a.Bits() == b.Bits();
}

bool operator<(SoftExtended a, SoftExtended b)
{
    // Equal values leave here, which is what lets the last line read "not smaller" as "larger" for
    // two negative numbers.
    if (a.IsNaN() || b.IsNaN() || a == b) {
        return false;
    }
    if (a.SignBit() != b.SignBit()) {
        return a.SignBit();
    }
    // Same sign: the encoding orders magnitudes, subnormals and infinity included.
    const auto magnitude = [](SoftExtended x) {
        const ExtendedBits bits = x.Bits();
        return UInt128{static_cast<std::uint64_t>(bits.BiasedExponent()), bits.significand};
    };
    const UInt128 ma = magnitude(a);
    const UInt128 mb = magnitude(b);
    const bool aSmaller = ma.high < mb.high || (ma.high == mb.high && ma.low < mb.low);
    return a.SignBit() ? !aSmaller : aSmaller;
}

}  // namespace vintrel
