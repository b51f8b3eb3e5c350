#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "calc/exceptions.h"
#include "calc/extended.h"
#include "calc/float_to_str.h"
#include "calc/parameter_table.h"
#include "calc/str_to_float.h"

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

namespace detail {

enum InputRow { kFrequencyRow = 1, kCoreAreaRow, kFluxDensityRow, kSupplyVoltageRow, kDutyFactorRow };

// The extended values nearest to 0.000001 and 0.001: the converted text is
// scaled before it is ever rounded to double.
inline constexpr ExtendedBits kMicroBits = {0x3FEB, 0x8637BD05AF6C69B6};
inline constexpr ExtendedBits kMilliBits = {0x3FF5, 0x83126E978D4FDF3B};

// Rounds to nearest double with gradual underflow; beyond the double range
// (an extended that overflowed is infinite already) it is a fault.
template <class Ext>
double HoldAsDouble(Ext value)
{
    const double held = value.ToDouble();
    if (std::isinf(held)) {
        throw EOverflow();
    }
    return held;
}

template <class Ext>
double ReadRow(const InputTexts& texts, InputRow row, Ext factor)
{
    return HoldAsDouble(BasicStrToFloat<Ext>(texts[row - kFrequencyRow]) * factor);
}

// Reading a cell has no effect, so all five are read before any is converted.
struct TableTexts {
    explicit TableTexts(const ParameterTable& table)
    {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i] = table.Cells(ParameterTable::kValueColumn, kFrequencyRow + static_cast<int>(i));
            texts[i] = cells[i];
        }
    }
    TableTexts(const TableTexts&) = delete;
    TableTexts& operator=(const TableTexts&) = delete;

    std::array<std::string, 5> cells;
    InputTexts texts;
};

}  // namespace detail

template <class Ext>
TurnInputs BasicReadTurnInputs(const InputTexts& texts)
{
    using namespace detail;
    TurnInputs inputs{};
    inputs.frequencyHz = ReadRow(texts, kFrequencyRow, Ext(1000));
    inputs.coreAreaM2 = ReadRow(texts, kCoreAreaRow, Ext::FromBits(kMicroBits));
    inputs.fluxDensityT = ReadRow(texts, kFluxDensityRow, Ext::FromBits(kMilliBits));
    inputs.supplyVoltageV = ReadRow(texts, kSupplyVoltageRow, Ext(1));
    inputs.dutyFactor = ReadRow(texts, kDutyFactorRow, Ext(1));
    return inputs;
}

template <class Ext>
TurnInputs BasicReadTurnInputs(const ParameterTable& table)
{
    return BasicReadTurnInputs<Ext>(detail::TableTexts(table).texts);
}

template <class Ext>
double BasicTurnCount(const TurnInputs& in)
{
    const Ext numerator = Ext(in.dutyFactor) * Ext(in.supplyVoltageV);
    // This grouping decides the last bit of the result.
    const Ext denominator = (Ext(in.frequencyHz) * Ext(in.coreAreaM2)) * Ext(in.fluxDensityT);
    if (denominator.IsZero()) {
        if (numerator.IsZero()) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return detail::HoldAsDouble(numerator / denominator);
}

template <class Ext>
NumberText BasicTurnCountText(const InputTexts& texts)
{
    return BasicFloatToText(Ext(BasicTurnCount<Ext>(BasicReadTurnInputs<Ext>(texts))));
}

template <class Ext>
void BasicCalculateTurnCount(ParameterTable& table)
{
    const NumberText text = BasicTurnCountText<Ext>(detail::TableTexts(table).texts);
    table.SetCells(ParameterTable::kValueColumn, ParameterTable::kTurnCountRow, text.View());
}

}  // namespace vintrel
