/*
 * Reads a value option's default from the form's table and words the count message, as in "5
 * values expected, 3 found".
 */
#include "cli/options.h"

#include "calc/turn_count.h"
#include "form/form_table.h"

namespace vintrel {

std::string DefaultValue(const Option& option)
{
    return form_table::Table().Cells(ParameterTable::kValueColumn, RowOfInput(option.input));
}

std::string ValueCountMessage(std::size_t found)
{
    return std::to_string(kInputCount) + " values expected, " + std::to_string(found) + " found";
}

}  // namespace vintrel
