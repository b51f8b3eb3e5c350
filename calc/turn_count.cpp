/*
 * Runs the turn count calculation with Extended as its number type, each function handing its
 * arguments straight to the matching template.
 */
#include "calc/turn_count.h"

namespace vintrel {

TurnInputs ReadTurnInputs(const ParameterTable& table) { return BasicReadTurnInputs<Extended>(table); }

double TurnCount(const TurnInputs& inputs) { return BasicTurnCount<Extended>(inputs); }

NumberText TurnCountText(const InputTexts& texts) { return BasicTurnCountText<Extended>(texts); }

void CalculateTurnCount(ParameterTable& table) { BasicCalculateTurnCount<Extended>(table); }

}  // namespace vintrel
