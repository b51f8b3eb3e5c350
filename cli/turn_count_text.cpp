/*
 * Runs CalculateTurnCount on the caller's table and reports the turn count cell's text or, when an
 * Exception is thrown, the error box's text.
 */
#include "cli/turn_count_text.h"

#include "calc/exceptions.h"
#include "calc/turn_count.h"
#include "shell/error_text.h"

namespace vintrel {

TurnCountText CalculateTurnCountText(ParameterTable& table)
{
    try {
        CalculateTurnCount(table);
    } catch (const Exception& error) {
        return {false, ErrorBoxText(error.Message())};
    }
    return {true, table.Cells(ParameterTable::kValueColumn, ParameterTable::kTurnCountRow)};
}

}  // namespace vintrel
