#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

namespace vintrel {

// Collects output and hands it to the stream in large blocks, sparing a
// library call per piece. Write errors stay on the stream for the caller to
// check once at the end.
class OutputBuffer {
public:
    explicit OutputBuffer(std::FILE* output) : output_(output), buffer_(kCapacity) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() { Flush(); }

    void Append(std::string_view text)
    {
        if (text.size() > buffer_.size() - size_) {
            Flush();
            if (text.size() > buffer_.size()) {
                std::fwrite(text.data(), 1, text.size(), output_);
                return;
            }
        }
        std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += text.size();
    }

    void Flush()
    {
        std::fwrite(buffer_.data(), 1, size_, output_);
        size_ = 0;
    }

private:
    static constexpr std::size_t kCapacity = std::size_t{1} << 20;

    std::FILE* output_;
    std::vector<char> buffer_;
    std::size_t size_ = 0;
};

}  // namespace vintrel
