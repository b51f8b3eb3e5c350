#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vintrel {

// The output could not be written; the message is the system's reason.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Collects output and hands it to the stream in large blocks, sparing a
// library call per piece. A failed write throws WriteError at once, so that a
// full disk stops the run.
class OutputBuffer {
public:
    explicit OutputBuffer(std::FILE* output) : output_(output), buffer_(kCapacity) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    // What a run that stopped early had collected still goes out; its
    // errors are the stream's.
    ~OutputBuffer() { std::fwrite(buffer_.data(), 1, size_, output_); }

    void Append(std::string_view text)
    {
        if (text.size() > buffer_.size() - size_) {
            Flush();
            if (text.size() > buffer_.size()) {
                Write(text);
                return;
            }
        }
        std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += text.size();
    }

    // Hands what is collected to the stream and the stream to the system.
    void Flush()
    {
        Write({buffer_.data(), size_});
        size_ = 0;
        if (std::fflush(output_) != 0) {
            throw WriteError(std::strerror(errno));
        }
    }

private:
    static constexpr std::size_t kCapacity = std::size_t{1} << 20;

    void Write(std::string_view text)
    {
        if (std::fwrite(text.data(), 1, text.size(), output_) != text.size()) {
            throw WriteError(std::strerror(errno));
        }
    }

    std::FILE* output_;
    std::vector<char> buffer_;
    std::size_t size_ = 0;
};

}  // namespace vintrel
