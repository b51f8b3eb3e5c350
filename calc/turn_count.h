#pragma once

#include "calc/parameter_table.h"

namespace vintrel {

// The five inputs in SI units, each held as a double.
struct TurnInputs {
    double frequencyHz;
    double coreAreaM2;
    double fluxDensityT;
    double supplyVoltageV;
    double dutyFactor;
};

// Reads rows 1 to 5 in order, converting and scaling each before the next is
// read, so the first bad row is the one reported.
TurnInputs ReadTurnInputs(const ParameterTable& table);

// N = (D × U) / ((f × Ae) × Bs) in extended precision, rounded once to double.
// Throws EZeroDivide, EInvalidOp or EOverflow; underflow gives a subnormal or 0.
double TurnCount(const TurnInputs& inputs);

// The calculate command: reads rows 1 to 5 and, only when all of it succeeds,
// writes the turn count's text into row 6.
void CalculateTurnCount(ParameterTable& table);

}  // namespace vintrel
