#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>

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

bool LineReader::Extend(InputLine& line) { return !line.end.empty() && ReadThrough(line); }

bool LineReader::ReadThrough(InputLine& line)
{
    for (;;) {
        const char* const data = buffer_.data();
        const std::size_t available = end_ - next_;
        if (const void* newline = std::memchr(data + next_, '\n', available)) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(newline) - data);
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

void LineReader::Refill()
{
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        next_ -= start_;
        end_ -= start_;
        start_ = 0;
    }
    if (end_ == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);
    }
    const std::size_t wanted = buffer_.size() - end_;
    const std::size_t got = std::fread(buffer_.data() + end_, 1, wanted, input_);
    end_ += got;
    if (got < wanted) {
        if (std::ferror(input_)) {
            throw ReadError(std::strerror(errno));
        }
        atEnd_ = true;
    }
}

}  // namespace vintrel
