#pragma once

namespace vintrel {

// The keys the parameter table's editor and the calculate button treat apart
// from typing, the same in every front end.

// The keys the parameter table's editor treats apart from typing.
enum class EditorKey { Up, Down, PageUp, PageDown, Escape, Insert, Delete, Other };

// A front end's own codes for those keys (Qt::Key_*, VK_*).
struct EditorKeyCodes {
    int up;
    int down;
    int pageUp;
    int pageDown;
    int escape;
    int insert;
    int del;
};

EditorKey EditorKeyOf(int code, const EditorKeyCodes& codes);

// What the calculate button does with a key while it has the focus, beyond
// the space bar that presses any push button: Enter presses it too, and the
// arrow keys move the focus along the tab order, Right and Down forward.
enum class ButtonKey { Press, FocusNext, FocusPrevious, Other };

// A front end's own codes for those keys; a platform with one Enter key gives
// it twice.
struct ButtonKeyCodes {
    int enter;
    int keypadEnter;
    int right;
    int down;
    int left;
    int up;
};

ButtonKey ButtonKeyOf(int code, const ButtonKeyCodes& codes);

}  // namespace vintrel
