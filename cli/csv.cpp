#include "cli/csv.h"

#include <algorithm>
#include <utility>

namespace vintrel {
namespace {

constexpr char kQuote = '"';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::size_t CsvFields::Split(std::string_view record, char delimiter)
{
    delimiter_ = delimiter;
    quoteOpen_ = false;
    std::size_t count = 0;
    std::size_t at = 0;
    for (;;) {
        at = at < record.size() && record[at] == kQuote ? ReadQuoted(record, at, count) : ReadPlain(record, at, count);
        ++count;
        if (at == record.size()) {
            return count;
        }
        ++at;  // past the delimiter
    }
}

// One pass over the characters: the fields are short, so a library search per
// field costs more.
std::size_t CsvFields::ReadPlain(std::string_view record, std::size_t at, std::size_t index)
{
    std::size_t end = at;
    while (end < record.size() && record[end] != delimiter_) {
        ++end;
    }
    if (index < values_.size()) {
        values_[index] = record.substr(at, end - at);
    }
    return end;
}

std::size_t CsvFields::ReadQuoted(std::string_view record, std::size_t at, std::size_t index)
{
    std::string text;
    std::size_t next = at + 1;
    for (;;) {
        const std::size_t quote = record.find(kQuote, next);
        if (quote == std::string_view::npos) {
            quoteOpen_ = true;
            text += record.substr(next);
            next = record.size();
            break;
        }
        text += record.substr(next, quote - next);
        next = quote + 1;
        if (next == record.size() || record[next] != kQuote) {
            break;
        }
        text += kQuote;
        ++next;
    }
    const std::size_t end = std::min(record.find(delimiter_, next), record.size());
    text += record.substr(next, end - next);
    if (index < values_.size()) {
        unquoted_[index] = std::move(text);
        values_[index] = unquoted_[index];
    }
    return end;
}

// A quote opens a quoted part where a field would start: at the beginning, or
// after one of `characters`, the would-be delimiters.
std::size_t FindOutsideQuotes(std::string_view line, std::string_view characters)
{
    const auto isOneOf = [&](char c) { return characters.find(c) != std::string_view::npos; };
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quoted) {
            if (line[i] == kQuote) {
                const bool doubled = i + 1 < line.size() && line[i + 1] == kQuote;
                i += doubled ? 1 : 0;
                quoted = doubled;
            }
        } else if (line[i] == kQuote && (i == 0 || isOneOf(line[i - 1]))) {
            quoted = true;
        } else if (isOneOf(line[i])) {
            return i;
        }
    }
    return std::string_view::npos;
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
