/*
 * Compares a key code with the front end's own, Enter before the arrows.
 */
#include "shell/button_key.h"

namespace vintrel {

ButtonKey ButtonKeyOf(int code, const ButtonKeyCodes& codes)
{
    if (code == codes.enter || code == codes.keypadEnter) {
        return ButtonKey::Press;
    }
    // Without arrow codes the optional is empty, and the dereferences below would be undefined.
    if (!codes.arrows) {
        return ButtonKey::Other;
    }
    if (code == codes.arrows->right || code == codes.arrows->down) {
        return ButtonKey::FocusNext;
    }
    if (code == codes.arrows->left || code == codes.arrows->up) {
        return ButtonKey::FocusPrevious;
    }
    return ButtonKey::Other;
}

}  // namespace vintrel
