#pragma once

#include <string>
#include <string_view>

#include "calc/turn_count.h"

namespace vintrel {

// What the calculate command gives for five value texts: the text row 6 then
// shows, or, when it fails, the text the error box would show instead. The
// turn count is held in place, so a computed line allocates nothing.
// Nothing is thrown: without memory even for the error's text, the outcome is
// a failure with an empty text.
struct TurnCountOutcome {
    bool computed;
    NumberText turnCount;
    std::string error;

    std::string_view Text() const { return computed ? turnCount.View() : std::string_view(error); }
};

TurnCountOutcome CalculateTurnCountOutcome(const InputTexts& texts) noexcept;

}  // namespace vintrel
