#pragma once

#include <optional>

namespace vintrel {

// What the calculate button does with a key while it has the focus, beyond
// the space bar that presses any push button: Enter presses it too, and the
// arrow keys move the focus along the tab order, Right and Down forward.
enum class ButtonKey { Press, FocusNext, FocusPrevious, Other };

// A front end's own codes for the arrow keys.
struct ArrowKeyCodes {
    int right;
    int down;
    int left;
    int up;
};

// A front end's own codes for those keys. A platform with one Enter key gives
// it twice; one whose dialog handling already moves the focus on the arrows
// (Windows') gives no arrows, and they stay its own.
struct ButtonKeyCodes {
    int enter;
    int keypadEnter;
    std::optional<ArrowKeyCodes> arrows = std::nullopt;
};

ButtonKey ButtonKeyOf(int code, const ButtonKeyCodes& codes);

}  // namespace vintrel
