#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vintrel {

// Splits a record into its fields, read as RFC 4180 has them and as
// spreadsheets and Python's csv module read them: a field that starts with
// '"' is quoted and may hold delimiters and line breaks; inside it '""' is a
// quote and a lone '"' closes it, after which the rest of the field is taken
// as it stands. A quote anywhere else is an ordinary character.
//
// A record may be read in parts: ReadOn goes on from where it stopped, in a
// text that begins with the one read before, so that each character is read
// once however many lines a quoted field runs over.
class CsvScanner {
public:
    explicit CsvScanner(char delimiter) : delimiter_(delimiter) {}

    // Forgets the record read so far.
    void Start();

    // Reads `record`, the record's text so far, from where the last call
    // stopped; true when it ends inside a quoted field, so that the record
    // goes on.
    bool ReadOn(std::string_view record);

    // The fields of the text read last, their quoting undone, valid until the
    // next call of Start or ReadOn and while that text is.
    std::size_t FieldCount() const { return fields_.size(); }
    std::string_view Field(std::size_t index) const
    {
        const Span& span = fields_[index];
        return span.quoted == kPlain ? record_.substr(span.begin, span.end - span.begin)
                                     : std::string_view(unquoted_[span.quoted]);
    }

    bool QuoteOpen() const { return inQuotes_; }
    char Delimiter() const { return delimiter_; }

private:
    // A field as offsets into the record, or, when quoted, the index of its
    // text in `unquoted_`.
    struct Span {
        std::size_t begin;
        std::size_t end;
        std::size_t quoted;
    };
    static constexpr std::size_t kPlain = static_cast<std::size_t>(-1);

    void ReadPlain();
    void ReadQuoted();
    void StartQuotedField();
    void EndField(std::size_t end);

    char delimiter_;
    std::string_view record_;
    std::vector<Span> fields_;
    // The texts of quoted fields; kept between records so that their memory is
    // reused.
    std::vector<std::string> unquoted_;
    std::size_t quotedCount_ = 0;
    // The field being read: its end is not known yet.
    Span current_ = {0, 0, kPlain};
    // Whether fields_ ends with the current field, as far as it was read.
    bool lastFieldShown_ = false;
    std::size_t next_ = 0;
    bool inQuotes_ = false;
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
