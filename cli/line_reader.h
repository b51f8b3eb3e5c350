#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vintrel {

// What Excel's "CSV UTF-8" writes before the first line.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The input could not be read; the message is the system's reason.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of the input, or several joined by Extend, as views into the
// reader's buffer.
struct InputLine {
    std::string_view text;  // without the last line end
    std::string_view end;   // "\n", "\r\n", or empty for a last line without one
};

// Reads a stream line by line through one large buffer, so that memory stays
// the same whatever the input's size; it grows only for a line longer than
// the buffer.
class LineReader {
public:
    explicit LineReader(std::FILE* input);

    // The next line, valid until the next call; false at the end of the input.
    // Throws ReadError.
    bool Next(InputLine& line);

    // Joins the next line to `line`, the one given last, its line end kept
    // inside: for a record whose quoted field holds a line break. False, and
    // `line` unchanged, at the end of the input.
    bool Extend(InputLine& line);

    // The number of the line given last, counted from 1.
    std::uint64_t LineNumber() const { return lineNumber_; }

    // Reads past a UTF-8 byte-order mark at the start of the input; whether
    // there was one. Call it before the first line.
    bool TakeByteOrderMark();

    // Hold keeps the lines from the next one on in the buffer, so that Rewind
    // can give them again: for a look at the first records before reading.
    void Hold();
    void Rewind();

private:
    // Reads from `next_` through the next line end; the line runs from `start_`.
    bool ReadThrough(InputLine& line);
    // Moves the current line, or the held ones, to the front and reads more
    // behind.
    void Refill();

    std::FILE* input_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    std::uint64_t lineNumber_ = 0;
    bool holding_ = false;
    std::size_t held_ = 0;
    std::uint64_t heldLineNumber_ = 0;
};

}  // namespace vintrel
