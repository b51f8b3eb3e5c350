#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vintrel {

// A number's text held in place, so that a caller writing many numbers
// allocates nothing for them.
class NumberText {
public:
    // Room for the longest text of an extended; float_to_str.cpp holds it to
    // the digits it shows.
    static constexpr std::size_t kCapacity = 24;

    NumberText() = default;
    explicit NumberText(std::string_view text) { Append(text); }

    std::string_view View() const { return {chars_.data(), size_}; }
    std::string ToString() const { return std::string(View()); }

    void Append(char c) { chars_[size_++] = c; }
    void Append(std::string_view text)
    {
        text.copy(chars_.data() + size_, text.size());
        size_ += text.size();
    }
    void AppendZeros(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            Append('0');
        }
    }

private:
    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
};

}  // namespace vintrel
