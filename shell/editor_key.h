#pragma once

namespace vintrel {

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

}  // namespace vintrel
