#include "cli/options.h"

#include "form/form_table.h"

namespace vintrel {

std::string DefaultValue(const Option& option)
{
    return form_table::Table().Cells(ParameterTable::kValueColumn,
                                     ParameterTable::kFirstDataRow + static_cast<int>(option.row));
}

}  // namespace vintrel
