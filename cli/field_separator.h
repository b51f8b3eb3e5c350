#pragma once

#include "cli/line_reader.h"

namespace vintrel {

// The field separator of a batch, chosen from ",", ";" and a tab as readers
// of spreadsheets choose it: the one that splits the first records into the
// same number of fields, at least five; failing that, the one that splits the
// first record into the most. The reader is left where it was. The decimal
// separator cannot also separate the fields: when it would be the one
// chosen, BatchError says so.
char ChooseFieldSeparator(LineReader& reader, char decimalSeparator);

// Throws BatchError when `separator` is the decimal separator.
void CheckFieldSeparator(char separator, char decimalSeparator);

}  // namespace vintrel
