#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace vintrel {

// Reads a stream line by line through one large buffer, so that memory stays
// the same whatever the input's size; it grows only for a line longer than
// the buffer.
class LineReader {
public:
    explicit LineReader(std::FILE* input);

    // The next line without its "\n" or "\r\n", valid until the next call;
    // false at the end of the input. Throws std::runtime_error on a read error.
    bool Next(std::string_view& line);

private:
    // Moves the unread rest to the front and reads more behind it.
    void Refill();

    std::FILE* input_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
};

}  // namespace vintrel
