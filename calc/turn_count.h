#pragma once

#include <cmath>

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

// Reads rows 1 to 5 in order, converting and scaling each before the next is
// read, so the first bad row is the one reported.
TurnInputs ReadTurnInputs(const ParameterTable& table);

// N = (D × U) / ((f × Ae) × Bs) in extended precision, rounded once to double.
// Throws EZeroDivide, EInvalidOp or EOverflow; underflow gives a subnormal or 0.
double TurnCount(const TurnInputs& inputs);

// The calculate command: reads rows 1 to 5 and, only when all of it succeeds,
// writes the turn count's text into row 6.
void CalculateTurnCount(ParameterTable& table);

// The same over a given extended backend.
template <class Ext>
TurnInputs BasicReadTurnInputs(const ParameterTable& table);
template <class Ext>
double BasicTurnCount(const TurnInputs& inputs);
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
double ReadRow(const ParameterTable& table, int row, Ext factor)
{
    return HoldAsDouble(BasicStrToFloat<Ext>(table.Cells(ParameterTable::kValueColumn, row)) * factor);
}

}  // namespace detail

template <class Ext>
TurnInputs BasicReadTurnInputs(const ParameterTable& table)
{
    using namespace detail;
    TurnInputs inputs{};
    inputs.frequencyHz = ReadRow(table, kFrequencyRow, Ext(1000));
    inputs.coreAreaM2 = ReadRow(table, kCoreAreaRow, Ext::FromBits(kMicroBits));
    inputs.fluxDensityT = ReadRow(table, kFluxDensityRow, Ext::FromBits(kMilliBits));
    inputs.supplyVoltageV = ReadRow(table, kSupplyVoltageRow, Ext(1));
    inputs.dutyFactor = ReadRow(table, kDutyFactorRow, Ext(1));
    return inputs;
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
void BasicCalculateTurnCount(ParameterTable& table)
{
    const double turns = BasicTurnCount<Ext>(BasicReadTurnInputs<Ext>(table));
    table.SetCells(ParameterTable::kValueColumn, ParameterTable::kTurnCountRow, BasicFloatToStr(Ext(turns)));
}

}  // namespace vintrel
