#pragma once

#include "cli/csv.h"
#include "cli/line_reader.h"

namespace vintrel {

// Reads the record that starts with `line` into `scanner`, joining to `line`
// the lines that a quoted field's line breaks run over.
inline void ReadRecord(LineReader& reader, InputLine& line, CsvScanner& scanner)
{
    scanner.Start();
    while (scanner.ReadOn(line.text) && reader.Extend(line)) {
    }
}

// A record whose fields hold only blanks, a sheet's empty row whatever the
// separator: it passes as a blank line.
inline bool IsBlankRecord(const CsvScanner& scanner)
{
    for (std::size_t i = 0; i < scanner.FieldCount(); ++i) {
        for (const char c : scanner.Field(i)) {
            if (!IsBlank(c)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace vintrel
