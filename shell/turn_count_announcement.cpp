/*
 * Joins the turn count row's two cells as the table holds them at the call.
 */
#include "shell/turn_count_announcement.h"

namespace vintrel {

std::string TurnCountAnnouncement(const ParameterTable& table)
{
    constexpr int kRow = ParameterTable::kTurnCountRow;
    return table.Cells(ParameterTable::kKeyColumn, kRow) + ": " + table.Cells(ParameterTable::kValueColumn, kRow);
}

}  // namespace vintrel
