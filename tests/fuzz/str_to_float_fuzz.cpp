// Any text: a value or EConvertError quoting it, the same on both extended
// backends, and the same text again from FloatToStr.
#include <cstdint>
#include <string>

#include "calc/exceptions.h"
#include "calc/float_to_str.h"
#include "calc/native_extended.h"
#include "calc/soft_extended.h"
#include "calc/str_to_float.h"
#include "fuzz_support.h"

using namespace vintrel;

namespace {

// Reduces one backend's run to a single string, so that the two can be compared whole. The bits
// stand beside the text because different values can print alike. An exception other than
// EConvertError is not caught and ends the run.
template <class Ext>
std::string Outcome(std::string_view text)
{
    try {
        const Ext value = StrToFloat<Ext>(text);
        const ExtendedBits bits = value.Bits();
        return std::to_string(bits.signAndExponent) + ":" + std::to_string(bits.significand) + " " +
               FloatToStr<Ext>(value);
    } catch (const EConvertError& error) {
        const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
        fuzzing::Require(error.Message() == expected, "wrong conversion message", error.Message(), expected);
        return "rejected";
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Sets the shared separator, so it must come before both Outcome calls; reading and writing
    // then use the same one on either backend.
    const std::string_view text = fuzzing::TakeSeparator(data, size);
    const std::string native = Outcome<NativeExtended>(text);
    const std::string soft = Outcome<SoftExtended>(text);
    fuzzing::Require(native == soft, "the backends disagree", native, soft);
    return 0;
}
