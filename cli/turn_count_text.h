#pragma once

#include <string>

#include "calc/parameter_table.h"

namespace vintrel {

// What one calculate command on `table` gives: the text row 6 then shows, or,
// when it fails, the text the error box would show instead.
struct TurnCountText {
    bool computed;
    std::string text;
};

TurnCountText CalculateTurnCountText(ParameterTable& table);

}  // namespace vintrel
