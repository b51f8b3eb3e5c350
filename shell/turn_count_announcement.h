#pragma once

#include <string>

#include "calc/parameter_table.h"

namespace vintrel {

// What a screen reader is told after a calculation, while the focus stays on
// the button: the turn count row's key and value, "<key>: <value>".
std::string TurnCountAnnouncement(const ParameterTable& table);

}  // namespace vintrel
