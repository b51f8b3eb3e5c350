#pragma once

// The templates behind calc/turn_count.h, over a given extended backend.

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/exceptions.h"
#include "calc/extended_bits.h"
#include "calc/number_text.h"
#include "calc/str_to_float.h"
#include "calc/turn_count.h"

namespace vintrel {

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
