#include "shell/turn_count_outcome.h"

#include "shell/error_text.h"
#include "shell/exception_hook.h"

namespace vintrel {

// Whatever the calculation throws, ours or not (a failed allocation for a
// huge text), ends as the error box's text for it, as the windows show it.
TurnCountOutcome CalculateTurnCountOutcome(const InputTexts& texts) noexcept
{
    return Guarded(
        [&] {
            return TurnCountOutcome{true, TurnCountText(texts), {}};
        },
        [] {
            return TurnCountOutcome{false, {}, CurrentErrorBoxText()};
        });
}

}  // namespace vintrel
