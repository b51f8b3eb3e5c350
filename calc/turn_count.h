#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/extended.h"
#include "calc/number_text.h"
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

// The calculation's inputs are the rows before the turn count's. Where a
// front end holds them apart from the table, an input is counted from 0:
// row 1 is input 0.
inline constexpr std::size_t kInputCount = ParameterTable::kTurnCountRow - ParameterTable::kFirstDataRow;

constexpr std::size_t InputOfRow(int row) { return static_cast<std::size_t>(row - ParameterTable::kFirstDataRow); }
constexpr int RowOfInput(std::size_t input) { return ParameterTable::kFirstDataRow + static_cast<int>(input); }

// The value texts of rows 1 to 5, by input.
using InputTexts = std::array<std::string_view, kInputCount>;

// Each operation runs over the program's Extended unless a caller names the
// other backend, as the tests holding both to the same bits do.

// Reads rows 1 to 5 in order, converting and scaling each before the next is
// converted, so the first bad row is the one reported.
template <class Ext = Extended>
TurnInputs ReadTurnInputs(const ParameterTable& table);

// N = (D × U) / ((f × Ae) × Bs) in extended precision, rounded once to double.
// Throws EZeroDivide, EInvalidOp or EOverflow; underflow gives a subnormal or 0.
template <class Ext = Extended>
double TurnCount(const TurnInputs& inputs);

// The text row 6 shows for five value texts, read as the rows are: the
// calculate command without the table, for a front end that holds the texts
// itself. Throws as the two above.
template <class Ext = Extended>
NumberText TurnCountText(const InputTexts& texts);

// The calculate command: reads rows 1 to 5 and, only when all of it succeeds,
// writes the turn count's text into row 6.
template <class Ext = Extended>
void CalculateTurnCount(ParameterTable& table);

}  // namespace vintrel

#include "calc/basic_turn_count.h"
