#include "shell/turn_count_outcome.h"

#include <exception>

#include "shell/error_text.h"

namespace vintrel {

// Whatever the calculation throws, ours or not (a failed allocation for a
// huge text), ends as the error box's text for it, as the windows show it.
TurnCountOutcome CalculateTurnCountOutcome(const InputTexts& texts)
{
    try {
        return {true, TurnCountText(texts), {}};
    } catch (...) {
        TurnCountOutcome outcome{false, {}, {}};
        WithCurrentException([&](const std::exception& error) { outcome.error = ErrorBoxText(error); });
        return outcome;
    }
}

}  // namespace vintrel
