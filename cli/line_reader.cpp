/*
 * Finds lines inside one buffer, where begin_ and end_ bound the bytes read but not yet handed
 * out. Next searches that range and calls Refill only when it holds no newline.
 */
#include "cli/line_reader.h"

#include <cstring>
#include <stdexcept>

namespace vintrel {
namespace {

constexpr std::size_t kInitialBufferSize = std::size_t{1} << 20;

std::string_view WithoutCarriageReturn(std::string_view line)
{
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

LineReader::LineReader(std::FILE* input) : input_(input), buffer_(kInitialBufferSize) {}

bool LineReader::Next(std::string_view& line)
{
    for (;;) {
        const char* const start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        if (const void* newline = std::memchr(start, '\n', available)) {
            const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
            line = WithoutCarriageReturn({start, length});
            begin_ += length + 1;
            return true;
        }
        if (atEnd_) {
            // A last line without "\n" still counts: "a\nb" gives "a" and "b", while "a\n" gives
            // only "a".
            if (available == 0) {
                return false;
            }
            line = WithoutCarriageReturn({start, available});
            begin_ = end_;
            return true;
        }
        Refill();
    }
}

void LineReader::Refill()
{
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // Still full after the move means that one unfinished line fills the buffer. Doubling keeps
    // wanted above zero, without which Next would loop forever.
    if (end_ == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);
    }
    const std::size_t wanted = buffer_.size() - end_;
    const std::size_t got = std::fread(buffer_.data() + end_, 1, wanted, input_);
    end_ += got;
    // fread falls short only at the end of the input or on an error.
    if (got < wanted) {
        if (std::ferror(input_)) {
            throw std::runtime_error("read error");
        }
        atEnd_ = true;
    }
}

}  // namespace vintrel
