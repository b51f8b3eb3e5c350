#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vintrel {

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

private:
    // Reads from `next_` through the next line end; the line runs from `start_`.
    bool ReadThrough(InputLine& line);
    // Moves the current line to the front and reads more behind it.
    void Refill();

    std::FILE* input_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    std::uint64_t lineNumber_ = 0;
};

}  // namespace vintrel
