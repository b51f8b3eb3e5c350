#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/turn_count.h"

namespace vintrel {

// The fields of one CSV record as RFC 4180 has them: a field that starts with
// '"' is quoted, may hold the delimiter and line breaks, and writes a quote as
// '""'. Read as spreadsheets and Python's csv module read: a quote inside an
// unquoted field is an ordinary character, and so is anything between a
// closing quote and the next delimiter.
class CsvFields {
public:
    // Splits `record` at `delimiter` and gives how many fields it has; the first five are
    // kept in Values(), valid while `record` and this object are. Those beyond
    // are counted, not kept.
    std::size_t Split(std::string_view record, char delimiter);

    const InputTexts& Values() const { return values_; }
    // Whether the record ended inside a quoted field: its line break, if any,
    // belongs to the field.
    bool QuoteOpen() const { return quoteOpen_; }

private:
    // Reads the field from `at`, keeping it as field `index` when that is one
    // of the five; gives where it ends (the delimiter or the record's end).
    std::size_t ReadPlain(std::string_view record, std::size_t at, std::size_t index);
    std::size_t ReadQuoted(std::string_view record, std::size_t at, std::size_t index);

    char delimiter_ = ',';
    bool quoteOpen_ = false;
    InputTexts values_;
    // A quoted field's text, when it is not a plain part of the record.
    std::array<std::string, std::tuple_size_v<InputTexts>> unquoted_;
};

// Where the first of `characters` stands outside quoted fields of `line`, or
// npos: for choosing the delimiter, so a field starts after any of them.
std::size_t FindOutsideQuotes(std::string_view line, std::string_view characters);

// Whether `field` must be quoted: it holds the delimiter, a quote or a line
// break, or starts or ends with a blank, which readers might trim.
bool NeedsQuotes(std::string_view field, char delimiter);

// `field` in quotes, each quote in it doubled.
std::string Quoted(std::string_view field);

}  // namespace vintrel
