#pragma once

#include <array>
#include <string_view>

#include "calc/float_to_str.h"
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

// The value texts of rows 1 to 5, in row order.
using InputTexts = std::array<std::string_view, 5>;

// Reads rows 1 to 5 in order, converting and scaling each before the next is
// converted, so the first bad row is the one reported.
TurnInputs ReadTurnInputs(const ParameterTable& table);

// N = (D × U) / ((f × Ae) × Bs) in extended precision, rounded once to double.
// Throws EZeroDivide, EInvalidOp or EOverflow; underflow gives a subnormal or 0.
double TurnCount(const TurnInputs& inputs);

// The text row 6 shows for five value texts: the calculate command without the
// table, for a front end that holds the texts itself. Throws as above.
NumberText TurnCountText(const InputTexts& texts);

// The calculate command: reads rows 1 to 5 and, only when all of it succeeds,
// writes the turn count's text into row 6.
void CalculateTurnCount(ParameterTable& table);

// The same over a given extended backend; the texts are read as the rows are.
template <class Ext>
TurnInputs BasicReadTurnInputs(const InputTexts& texts);
template <class Ext>
TurnInputs BasicReadTurnInputs(const ParameterTable& table);
template <class Ext>
double BasicTurnCount(const TurnInputs& inputs);
template <class Ext>
NumberText BasicTurnCountText(const InputTexts& texts);
template <class Ext>
void BasicCalculateTurnCount(ParameterTable& table);

}  // namespace vintrel

#include "calc/basic_turn_count.h"
