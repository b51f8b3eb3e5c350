#include <gtest/gtest.h>

#include "calc/decimal_separator.h"

namespace vintrel {
namespace {

TEST(DecimalSeparatorFromSetting, TakesOnlyASingleByteCharacter)
{
    struct Case {
        const char* setting;
        char expected;
    };
    const Case cases[] = {
        {",", ','},        {".", '.'}, {"", '.'},  // empty setting: nothing usable, fall back
        {",,", '.'},                               // longer than one character
        {"\xD9\xAB", '.'},                         // U+066B, one character but not one byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalSeparatorFromSetting(c.setting), c.expected) << '"' << c.setting << '"';
    }
    EXPECT_EQ(DecimalSeparatorFromSetting(std::string_view("\0", 1)), '.') << "a NUL byte";
}

}  // namespace
}  // namespace vintrel
