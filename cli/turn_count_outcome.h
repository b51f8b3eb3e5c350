#pragma once

#include <string>

#include "calc/turn_count.h"

namespace vintrel {

// What the calculate command gives for five value texts: the text row 6 then
// shows, or, when it fails, the text the error box would show instead.
struct TurnCountOutcome {
    bool computed;
    std::string text;
};

TurnCountOutcome CalculateTurnCountOutcome(const InputTexts& texts);

}  // namespace vintrel
