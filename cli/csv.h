#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/turn_count.h"

namespace vintrel {

// Where a record's quotes stand, read as RFC 4180 has them and as
// spreadsheets and Python's csv module read them: a field that starts with
// '"' is quoted and may hold delimiters and line breaks; inside it '""' is a
// quote and a lone '"' closes it. A quote anywhere else is an ordinary
// character.
class QuoteTracker {
public:
    // `delimiters`: the one delimiter, or, while it is not known, those it may be.
    explicit QuoteTracker(std::string_view delimiters) : delimiters_(delimiters) {}

    // The position of the next delimiter outside quotes, or npos at the end.
    // Each call reads on from where the last one stopped, in the same text or
    // one that begins with it and goes on further.
    std::size_t FindDelimiter(std::string_view text);

    // Whether the text read so far ends inside a quoted field.
    bool Quoted() const { return quoted_; }

    // Reads on to the end of `text`, as FindDelimiter does; whether it ends
    // inside a quoted field, so that its record goes on on the next line.
    bool EndsInsideQuotes(std::string_view text);

private:
    bool IsDelimiter(char c) const
    {
        return delimiters_.size() == 1 ? c == delimiters_[0] : delimiters_.find(c) != std::string_view::npos;
    }

    std::string_view delimiters_;
    std::size_t next_ = 0;
    bool quoted_ = false;
    bool fieldStart_ = true;
};

// The fields of one record, split at a delimiter, their quoting undone.
class CsvFields {
public:
    // Splits `record` at `delimiter` and gives how many fields it has; the
    // first five are kept in Values(), valid while `record` and this object
    // are. Those beyond are counted, not kept.
    std::size_t Split(std::string_view record, char delimiter);

    const InputTexts& Values() const { return values_; }
    // Whether the record ended inside a quoted field.
    bool QuoteOpen() const { return quoteOpen_; }

private:
    std::size_t SplitPlain(std::string_view record, char delimiter);
    std::size_t SplitQuoted(std::string_view record, char delimiter);
    // The text of field `index` from how it is written.
    std::string_view Unquoted(std::string_view field, std::size_t index);

    bool quoteOpen_ = false;
    InputTexts values_;
    // A quoted field's text, which is not a plain part of the record.
    std::array<std::string, kInputCount> unquoted_;
};

// A space or a tab: what a blank line holds, and what readers may trim off a
// field's ends.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether `field` must be quoted: it holds the delimiter, a quote or a line
// break, or starts or ends with a blank, which readers might trim.
bool NeedsQuotes(std::string_view field, char delimiter);

// `field` in quotes, each quote in it doubled.
std::string Quoted(std::string_view field);

}  // namespace vintrel
