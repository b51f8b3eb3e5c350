#pragma once

#include <array>
#include <cstddef>

#include "calc/turn_count.h"
#include "cli/csv.h"

namespace vintrel {

// Which field of a record holds each input: the first five fields, or those
// a header names, wherever they stand. An input's column is named by its
// option's argument (f, Ae, Bs, U, D), its long option (frequency, area,
// flux, voltage, duty) or its row's key in the form, ignoring case and the
// blanks around the cell.
class InputColumns {
public:
    InputColumns();

    // Takes the columns from `header` when it names all five inputs; whether
    // it does. A name given twice names its first column.
    bool TakeNames(const CsvScanner& header);

    // How many of the inputs' fields `record` has.
    std::size_t Found(const CsvScanner& record) const;

    // The value texts of a record that has all the inputs' fields, valid as
    // long as its fields are.
    InputTexts Values(const CsvScanner& record) const;

private:
    std::array<std::size_t, kInputCount> fields_;
};

}  // namespace vintrel
