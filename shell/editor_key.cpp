/*
 * Translates a front end's key codes into shared actions by searching a small table, with Other
 * for a code that is not in it.
 */
#include "shell/editor_key.h"

#include <utility>

namespace vintrel {

EditorKey EditorKeyOf(int code, const EditorKeyCodes& codes)
{
    // The table is built on each call because its codes are known only from the argument.
    const std::pair<int, EditorKey> keys[] = {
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

ButtonKey ButtonKeyOf(int code, const ButtonKeyCodes& codes)
{
    const std::pair<int, ButtonKey> keys[] = {
        {codes.enter, ButtonKey::Press},        {codes.keypadEnter, ButtonKey::Press},
        {codes.right, ButtonKey::FocusNext},    {codes.down, ButtonKey::FocusNext},
        {codes.left, ButtonKey::FocusPrevious}, {codes.up, ButtonKey::FocusPrevious},
    };
    // The first match wins, so one code given for both enter and keypadEnter still means Press.
    for (const auto& [keyCode, key] : keys) {
        if (keyCode == code) {
            return key;
        }
    }
    return ButtonKey::Other;
}

}  // namespace vintrel
