#pragma once

namespace vintrel {

// The keys the parameter table's editor treats apart from typing, the same in
// every front end.
enum class EditorKey { Up, Down, PageUp, PageDown, Escape, Insert, Delete, Other };

// A front end's own codes for those keys: Qt::Key_*, VK_*, or the page's
// KeyboardEvent.key names.
template <class Code>
struct BasicEditorKeyCodes {
    Code up;
    Code down;
    Code pageUp;
    Code pageDown;
    Code escape;
    Code insert;
    Code del;
};

// The codes of the toolkits that number their keys.
using EditorKeyCodes = BasicEditorKeyCodes<int>;

template <class Code>
EditorKey EditorKeyOf(const Code& code, const BasicEditorKeyCodes<Code>& codes);

}  // namespace vintrel

#include "shell/basic_editor_key.h"
