/*
 * Splits a CSV record into fields and does the quoting for writing one. ReadOn alternates between
 * ReadPlain and ReadQuoted, which share the position next_ and the unfinished field current_.
 * Since both outlast the call, a record whose quote is still open can be read on once more text is
 * added. Start must come before each new record.
 */
#include "cli/csv.h"

#include <algorithm>

namespace vintrel {
namespace {

constexpr char kQuote = '"';

}  // namespace

// The buffers in unquoted_ stay for reuse; resetting quotedCount_ is enough to hand them out
// again.
void CsvScanner::Start()
{
    fields_.clear();
    lastFieldShown_ = false;
    quotedCount_ = 0;
    current_ = {0, 0, kPlain};
    next_ = 0;
    inQuotes_ = false;
}

// Returns true while a quote is open. Positions carry over, so a further call must pass text
// beginning with what was passed before. An empty record gives one empty field, and "a," gives
// two.
bool CsvScanner::ReadOn(std::string_view record)
{
    record_ = record;
    // The previous call listed the unfinished field with a provisional end; it is listed again
    // below.
    if (lastFieldShown_) {
        fields_.pop_back();
    }
    while (next_ < record_.size()) {
        if (current_.quoted == kPlain) {
            ReadPlain();
        } else {
            ReadQuoted();
        }
    }
    // The last field, which the next call may go on with.
    fields_.push_back({current_.begin, record_.size(), current_.quoted});
    lastFieldShown_ = true;
    return inQuotes_;
}

// The fast path, which most records never leave: one pass over the
// characters, as the fields are too short for a library search to pay.
void CsvScanner::ReadPlain()
{
    const char delimiter = delimiter_;
    std::size_t fieldBegin = current_.begin;
    for (std::size_t i = next_; i < record_.size(); ++i) {
        const char c = record_[i];
        if (c == delimiter) {
            fields_.push_back({fieldBegin, i, kPlain});
            // Only a quote right at a field's start opens quoting; in ab"c it is an ordinary
            // character.
            fieldBegin = i + 1;
        } else if (c == kQuote && i == fieldBegin) {
            current_.begin = fieldBegin;
            next_ = i + 1;
            StartQuotedField();
            return;
        }
    }
    current_.begin = fieldBegin;
    next_ = record_.size();
}

// A quoted field's text is gathered apart, its doubled quotes undone; the
// stretches between quotes are copied whole.
void CsvScanner::ReadQuoted()
{
    std::string& text = unquoted_[current_.quoted];
    while (next_ < record_.size()) {
        if (!inQuotes_) {
            const char c = record_[next_++];
            if (c == delimiter_) {
                EndField(next_ - 1);
                return;
            }
            // Text after the closing quote joins the field, so "ab"c reads as abc.
            text += c;
            continue;
        }
        // find gives npos when no quote is left; min makes that the record's end, and inQuotes_
        // stays true.
        const std::size_t quote = std::min(record_.find(kQuote, next_), record_.size());
        text.append(record_, next_, quote - next_);
        next_ = quote;
        if (quote == record_.size()) {
            return;
        }
        const bool doubled = quote + 1 < record_.size() && record_[quote + 1] == kQuote;
        if (doubled) {
            text += kQuote;
        }
        // In "a""b" the pair adds one quote and quoting goes on; the last quote ends it, leaving
        // a"b.
        inQuotes_ = doubled;
        next_ += doubled ? 2 : 1;
    }
}

void CsvScanner::StartQuotedField()
{
    if (quotedCount_ == unquoted_.size()) {
        unquoted_.emplace_back();
    }
    unquoted_[quotedCount_].clear();
    current_.quoted = quotedCount_++;
    inQuotes_ = true;
}

void CsvScanner::EndField(std::size_t end)
{
    fields_.push_back({current_.begin, end, current_.quoted});
    current_ = {end + 1, 0, kPlain};
}

bool NeedsQuotes(std::string_view field, char delimiter)
{
    // The empty test comes first because front() and back() need a character.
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

// Doubles inner quotes, which ReadQuoted undoes: a"b becomes "a""b".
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
