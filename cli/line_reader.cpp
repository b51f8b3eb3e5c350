/*
 * Serves lines as views into one buffer, where start_ <= next_ <= end_ bound the current line and
 * the unread bytes. Next and Extend search for a line end through ReadThrough, which calls Refill
 * when the buffer holds none. Refill may move or reallocate the bytes, which ends the life of
 * earlier views.
 */
#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace vintrel {
namespace {

constexpr std::size_t kInitialBufferSize = std::size_t{1} << 20;

}  // namespace

LineReader::LineReader(std::FILE* input) : input_(input), buffer_(kInitialBufferSize) {}

bool LineReader::Next(InputLine& line)
{
    start_ = next_;
    return ReadThrough(line);
}

// start_ stays, so the view grows over the earlier lines. An empty end marks the input's last
// line, after which nothing can be joined.
bool LineReader::Extend(InputLine& line) { return !line.end.empty() && ReadThrough(line); }

bool LineReader::ReadThrough(InputLine& line)
{
    for (;;) {
        const char* const data = buffer_.data();
        const std::size_t available = end_ - next_;
        if (const void* newline = std::memchr(data + next_, '\n', available)) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(newline) - data);
            // For "a,b\r\n" the text has three bytes and the end two. The first test keeps a '\r'
            // from before next_ out of it.
            const std::size_t textEnd = at > next_ && data[at - 1] == '\r' ? at - 1 : at;
            line = {{data + start_, textEnd - start_}, {data + textEnd, at + 1 - textEnd}};
            next_ = at + 1;
            ++lineNumber_;
            return true;
        }
        if (atEnd_) {
            if (available == 0) {
                return false;
            }
            line = {{data + start_, end_ - start_}, {}};
            next_ = end_;
            ++lineNumber_;
            return true;
        }
        Refill();
    }
}

bool LineReader::TakeByteOrderMark()
{
    while (end_ < kByteOrderMark.size() && !atEnd_) {
        Refill();
    }
    if (!std::string_view(buffer_.data(), end_).starts_with(kByteOrderMark)) {
        return false;
    }
    start_ = next_ = kByteOrderMark.size();
    return true;
}

void LineReader::Hold()
{
    holding_ = true;
    held_ = next_;
    heldLineNumber_ = lineNumber_;
}

void LineReader::Rewind()
{
    holding_ = false;
    start_ = next_ = held_;
    lineNumber_ = heldLineNumber_;
}

void LineReader::Refill()
{
    // Held lines begin at or before the current one, so keeping from held_ keeps both.
    const std::size_t kept = holding_ ? held_ : start_;
    if (kept > 0) {
        std::memmove(buffer_.data(), buffer_.data() + kept, end_ - kept);
        start_ -= kept;
        next_ -= kept;
        end_ -= kept;
        held_ -= holding_ ? kept : 0;
    }
    // Still full after the move: without room, fread would be asked for 0 bytes and ReadThrough
    // would loop forever.
    if (end_ == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);
    }
    const std::size_t wanted = buffer_.size() - end_;
    const std::size_t got = std::fread(buffer_.data() + end_, 1, wanted, input_);
    end_ += got;
    // A short count means end of input or an error; only ferror tells which.
    if (got < wanted) {
        if (std::ferror(input_)) {
            throw ReadError(std::strerror(errno));
        }
        atEnd_ = true;
    }
}

}  // namespace vintrel
