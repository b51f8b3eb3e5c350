#include "cli/csv.h"

#include <algorithm>

namespace vintrel {
namespace {

constexpr char kQuote = '"';

}  // namespace

// One pass over the characters: the fields are short, so a library search per
// field costs more.
std::size_t QuoteTracker::FindDelimiter(std::string_view text)
{
    for (; next_ < text.size(); ++next_) {
        const char c = text[next_];
        if (quoted_) {
            if (c == kQuote) {
                const bool doubled = next_ + 1 < text.size() && text[next_ + 1] == kQuote;
                next_ += doubled ? 1 : 0;
                quoted_ = doubled;
            }
        } else if (IsDelimiter(c)) {
            fieldStart_ = true;
            return next_++;
        } else {
            quoted_ = c == kQuote && fieldStart_;
            fieldStart_ = false;
        }
    }
    return std::string_view::npos;
}

bool QuoteTracker::EndsInsideQuotes(std::string_view text)
{
    while (FindDelimiter(text) != std::string_view::npos) {
    }
    return quoted_;
}

std::size_t CsvFields::Split(std::string_view record, char delimiter)
{
    return record.find(kQuote) == std::string_view::npos ? SplitPlain(record, delimiter)
                                                         : SplitQuoted(record, delimiter);
}

// The common case, a record without quotes, in one tight loop.
std::size_t CsvFields::SplitPlain(std::string_view record, char delimiter)
{
    quoteOpen_ = false;
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == delimiter) {
            if (count < values_.size()) {
                values_[count] = record.substr(start, i - start);
            }
            ++count;
            start = i + 1;
        }
    }
    if (count < values_.size()) {
        values_[count] = record.substr(start);
    }
    return count + 1;
}

std::size_t CsvFields::SplitQuoted(std::string_view record, char delimiter)
{
    QuoteTracker tracker({&delimiter, 1});
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = tracker.FindDelimiter(record);
        const std::size_t end = at == std::string_view::npos ? record.size() : at;
        if (count < values_.size()) {
            values_[count] = Unquoted(record.substr(start, end - start), count);
        }
        ++count;
        if (at == std::string_view::npos) {
            quoteOpen_ = tracker.Quoted();
            return count;
        }
        start = at + 1;
    }
}

// After the closing quote, the rest is taken as it stands.
std::string_view CsvFields::Unquoted(std::string_view field, std::size_t index)
{
    if (field.empty() || field.front() != kQuote) {
        return field;
    }
    std::string& text = unquoted_[index];
    text.clear();
    std::size_t next = 1;
    for (;;) {
        const std::size_t quote = std::min(field.find(kQuote, next), field.size());
        text += field.substr(next, quote - next);
        if (quote + 1 >= field.size() || field[quote + 1] != kQuote) {
            text += field.substr(std::min(quote + 1, field.size()));
            return text;
        }
        text += kQuote;
        next = quote + 2;
    }
}

bool NeedsQuotes(std::string_view field, char delimiter)
{
    if (!field.empty() && (IsBlank(field.front()) || IsBlank(field.back()))) {
        return true;
    }
    for (const char c : field) {
        if (c == delimiter || c == kQuote || c == '\n' || c == '\r') {
            return true;
        }
    }
    return false;
}

std::string Quoted(std::string_view field)
{
    std::string quoted(1, kQuote);
    for (const char c : field) {
        if (c == kQuote) {
            quoted += kQuote;
        }
        quoted += c;
    }
    quoted += kQuote;
    return quoted;
}

}  // namespace vintrel
