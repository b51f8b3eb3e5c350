#include "calc/turn_count.h"

#include <cmath>

#include "calc/exceptions.h"
#include "calc/float_to_str.h"
#include "calc/str_to_float.h"

namespace vintrel {
namespace {

enum InputRow { kFrequencyRow = 1, kCoreAreaRow, kFluxDensityRow, kSupplyVoltageRow, kDutyFactorRow };

// The unit factors are extended constants: the converted text is scaled before
// it is ever rounded to double.
constexpr Extended kKiloToUnit = 1000.0L;
constexpr Extended kSquareMilliToUnit = 0.000001L;
constexpr Extended kMilliToUnit = 0.001L;

// Rounds to nearest double with gradual underflow; beyond the double range
// (an extended that overflowed is infinite already) it is a fault.
double HoldAsDouble(Extended value)
{
    const double held = static_cast<double>(value);
    if (std::isinf(held)) {
        throw EOverflow();
    }
    return held;
}

double ReadRow(const ParameterTable& table, int row, Extended factor = 1)
{
    return HoldAsDouble(StrToFloat(table.Cells(ParameterTable::kValueColumn, row)) * factor);
}

}  // namespace

TurnInputs ReadTurnInputs(const ParameterTable& table)
{
    TurnInputs inputs{};
    inputs.frequencyHz = ReadRow(table, kFrequencyRow, kKiloToUnit);
    inputs.coreAreaM2 = ReadRow(table, kCoreAreaRow, kSquareMilliToUnit);
    inputs.fluxDensityT = ReadRow(table, kFluxDensityRow, kMilliToUnit);
    inputs.supplyVoltageV = ReadRow(table, kSupplyVoltageRow);
    inputs.dutyFactor = ReadRow(table, kDutyFactorRow);
    return inputs;
}

double TurnCount(const TurnInputs& in)
{
    const Extended numerator = static_cast<Extended>(in.dutyFactor) * in.supplyVoltageV;
    // This grouping decides the last bit of the result.
    const Extended area = static_cast<Extended>(in.frequencyHz) * in.coreAreaM2;
    const Extended denominator = area * in.fluxDensityT;
    if (denominator == 0) {
        if (numerator == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return HoldAsDouble(numerator / denominator);
}

void CalculateTurnCount(ParameterTable& table)
{
    const double turns = TurnCount(ReadTurnInputs(table));
    table.SetCells(ParameterTable::kValueColumn, ParameterTable::kTurnCountRow, FloatToStr(turns));
}

}  // namespace vintrel
