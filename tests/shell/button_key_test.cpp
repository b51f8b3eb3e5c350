#include <gtest/gtest.h>

#include "shell/button_key.h"

namespace vintrel {
namespace {

struct ButtonKeyCase {
    const char* name;
    ButtonKeyCodes codes;
    int code;
    ButtonKey key;
};

TEST(ButtonKeys, EnterPressesTheButtonAndTheArrowsMoveTheFocus)
{
    constexpr ArrowKeyCodes kArrows = {20, 21, 30, 31};
    constexpr ButtonKeyCodes kTwoEnters = {10, 11, kArrows};
    constexpr ButtonKeyCodes kOneEnter = {10, 10, kArrows};
    constexpr ButtonKeyCodes kNoArrows = {10, 11};
    const ButtonKeyCase cases[] = {
        {"Enter", kTwoEnters, 10, ButtonKey::Press},
        {"the keypad's Enter", kTwoEnters, 11, ButtonKey::Press},
        {"one Enter given twice", kOneEnter, 10, ButtonKey::Press},
        {"Right", kTwoEnters, 20, ButtonKey::FocusNext},
        {"Down", kTwoEnters, 21, ButtonKey::FocusNext},
        {"Left", kTwoEnters, 30, ButtonKey::FocusPrevious},
        {"Up", kTwoEnters, 31, ButtonKey::FocusPrevious},
        {"any other key is the button's own", kTwoEnters, 32, ButtonKey::Other},
        {"without arrows, Enter still presses", kNoArrows, 11, ButtonKey::Press},
        {"without arrows, Right is the platform's", kNoArrows, 20, ButtonKey::Other},
        {"without arrows, Up is the platform's", kNoArrows, 31, ButtonKey::Other},
    };
    for (const ButtonKeyCase& c : cases) {
        EXPECT_EQ(ButtonKeyOf(c.code, c.codes), c.key) << c.name;
    }
}

}  // namespace
}  // namespace vintrel
