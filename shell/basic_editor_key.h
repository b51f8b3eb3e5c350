/*
 * Finds a front end's key code by a linear search through seven pairs, so Code needs nothing
 * beyond operator==; should two codes be equal, the earlier pair wins.
 */
#pragma once

#include <utility>

#include "shell/editor_key.h"

namespace vintrel {

template <class Code>
EditorKey EditorKeyOf(const Code& code, const BasicEditorKeyCodes<Code>& codes)
{
    // The pairs refer to the caller's codes instead of copying them.
    const std::pair<const Code&, EditorKey> keys[] = {
        {codes.up, EditorKey::Up},         {codes.down, EditorKey::Down},
        {codes.pageUp, EditorKey::PageUp}, {codes.pageDown, EditorKey::PageDown},
        {codes.escape, EditorKey::Escape}, {codes.insert, EditorKey::Insert},
        {codes.del, EditorKey::Delete},
    };
    for (const auto& [keyCode, key] : keys) {
        if (keyCode == code) {
            return key;
        }
    }
    return EditorKey::Other;
}

}  // namespace vintrel
