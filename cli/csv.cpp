#include "cli/csv.h"

#include <algorithm>

namespace vintrel {
namespace {

constexpr char kQuote = '"';

}  // namespace

void CsvScanner::Start()
{
    fields_.clear();
    quotedCount_ = 0;
    current_ = {0, 0, kPlain};
    next_ = 0;
    inQuotes_ = false;
}

bool CsvScanner::ReadOn(std::string_view record)
{
    record_ = record;
    while (next_ < record_.size()) {
        if (current_.quoted == kPlain) {
            ReadPlain();
        } else {
            ReadQuoted();
        }
    }
    return inQuotes_;
}

std::string_view CsvScanner::Field(std::size_t index) const
{
    const Span& span = index < fields_.size() ? fields_[index] : current_;
    if (span.quoted != kPlain) {
        return unquoted_[span.quoted];
    }
    const std::size_t end = index < fields_.size() ? span.end : record_.size();
    return record_.substr(span.begin, end - span.begin);
}

// The fast path, which most records never leave: one pass over the
// characters, as the fields are too short for a library search to pay.
void CsvScanner::ReadPlain()
{
    for (; next_ < record_.size(); ++next_) {
        const char c = record_[next_];
        if (c == delimiter_) {
            EndField(next_++);
            return;
        }
        if (c == kQuote && next_ == current_.begin) {
            ++next_;
            StartQuotedField();
            return;
        }
    }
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
            text += c;
            continue;
        }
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
    current_.end = end;
    fields_.push_back(current_);
    current_ = {end + 1, 0, kPlain};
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
