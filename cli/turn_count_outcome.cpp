/*
 * Runs TurnCountText on the given texts and turns a thrown Exception into a failed outcome with
 * the error box's text.
 */
#include "cli/turn_count_outcome.h"

#include "calc/exceptions.h"
#include "shell/error_text.h"

namespace vintrel {

TurnCountOutcome CalculateTurnCountOutcome(const InputTexts& texts)
{
    try {
        return {true, TurnCountText(texts), {}};
    } catch (const Exception& error) {
        return {false, {}, ErrorBoxText(error.Message())};
    }
}

}  // namespace vintrel
