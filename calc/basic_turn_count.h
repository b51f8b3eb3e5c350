#pragma once

// The templates behind calc/turn_count.h, over a given extended backend.

#include <cmath>
#include <cstddef>

#include "calc/exceptions.h"
#include "calc/extended_bits.h"
#include "calc/float_to_str.h"
#include "calc/str_to_float.h"
#include "calc/turn_count.h"

namespace vintrel {

namespace detail {

enum InputRow {
    kFrequencyRow = ParameterTable::kFirstDataRow,
    kCoreAreaRow,
    kFluxDensityRow,
    kSupplyVoltageRow,
    kDutyFactorRow
};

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

// Rows 1 to 5 in order, textOf(row) giving the value text of each just before
// it is converted and scaled: reading a text has no effect, converting it may
// fail.
template <class Ext, class TextOfRow>
TurnInputs ReadRows(const TextOfRow& textOf)
{
    const auto read = [&](InputRow row, Ext factor) { return HoldAsDouble(StrToFloat<Ext>(textOf(row)) * factor); };
    TurnInputs inputs{};
    inputs.frequencyHz = read(kFrequencyRow, Ext(1000));
    inputs.coreAreaM2 = read(kCoreAreaRow, Ext::FromBits(kMicroBits));
    inputs.fluxDensityT = read(kFluxDensityRow, Ext::FromBits(kMilliBits));
    inputs.supplyVoltageV = read(kSupplyVoltageRow, Ext(1));
    inputs.dutyFactor = read(kDutyFactorRow, Ext(1));
    return inputs;
}

}  // namespace detail

template <class Ext>
TurnInputs ReadTurnInputs(const ParameterTable& table)
{
    return detail::ReadRows<Ext>([&](int row) { return table.Cells(ParameterTable::kValueColumn, row); });
}

template <class Ext>
double TurnCount(const TurnInputs& in)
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
NumberText TurnCountText(const InputTexts& texts)
{
    const auto textOf = [&](int row) { return texts[InputOfRow(row)]; };
    return FloatToText<Ext>(TurnCount<Ext>(detail::ReadRows<Ext>(textOf)));
}

template <class Ext>
void CalculateTurnCount(ParameterTable& table)
{
    const NumberText text = FloatToText<Ext>(TurnCount<Ext>(ReadTurnInputs<Ext>(table)));
    table.SetCells(ParameterTable::kValueColumn, ParameterTable::kTurnCountRow, text.View());
}

}  // namespace vintrel
