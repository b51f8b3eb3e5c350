// Five fuzzed value texts through the whole calculation: the same turn count or
// the same error on both extended backends, and a turn count whose text reads
// back to the same 15 significant digits.
#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "calc/exceptions.h"
#include "calc/float_to_str.h"
#include "calc/native_extended.h"
#include "calc/parameter_table.h"
#include "calc/soft_extended.h"
#include "calc/str_to_float.h"
#include "calc/turn_count.h"
#include "fuzz_support.h"

using namespace vintrel;

namespace {

// The value texts of rows 1 to 5, one per line of the input.
ParameterTable TableOf(std::string_view input)
{
    ParameterTable table;
    for (int row = 1; row <= 5; ++row) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        table.SetCells(ParameterTable::kValueColumn, row, input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return table;
}

template <class Ext>
std::string Outcome(ParameterTable table)
{
    const ParameterTable::Lines before = table.Strings();
    try {
        CalculateTurnCount<Ext>(table);
    } catch (const Exception& error) {
        fuzzing::Require(table.Strings() == before, "a failed calculation changed the table", error.Message(), "");
        return typeid(error).name() + std::string(" ") + error.Message();
    }
    const std::string text = table.Cells(ParameterTable::kValueColumn, ParameterTable::kTurnCountRow);
    const std::string again = FloatToStr<Ext>(StrToFloat<Ext>(text).ToDouble());
    fuzzing::Require(again == text, "the turn count does not read back to its digits", text, again);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParameterTable table = TableOf(fuzzing::TakeSeparator(data, size));
    const std::string native = Outcome<NativeExtended>(table);
    const std::string soft = Outcome<SoftExtended>(table);
    fuzzing::Require(native == soft, "the backends disagree", native, soft);
    return 0;
}
