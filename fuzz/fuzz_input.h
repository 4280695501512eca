// Taking a fuzzer's bytes apart into the values a target needs; past the end everything is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarnwick::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t U32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t{Byte()} << (8 * i);
        return value;
    }
    // A text up to the next 0xFF byte (or the end): each byte one character, 0x80 and above
    // widened to characters past Latin-1 so that the texts hold any kind of character.
    std::wstring Text() {
        std::wstring text;
        while (at_ < size_ && data_[at_] != 0xFF) {
            const std::uint8_t b = data_[at_++];
            text.push_back(b < 0x80 ? wchar_t(b) : wchar_t(0x2000 + b));
        }
        ++at_; // the separator
        return text;
    }
    wchar_t Separator() { return Byte() % 2 == 0 ? L'.' : L','; }
    bool AtEnd() const { return at_ >= size_; }
    std::size_t Left() const { return at_ < size_ ? size_ - at_ : 0; }
    const std::uint8_t* Rest() const { return data_ + (at_ < size_ ? at_ : size_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A property that does not hold is a fault like a crash: libFuzzer keeps the input, and the
// line says which property it was.
inline void CheckAt(bool holds, const char* property, int line) {
    if (!holds) {
        std::fprintf(stderr, "property broken at line %d: %s\n", line, property);
        std::abort();
    }
}
#define Check(property) ::tarnwick::fuzz::CheckAt((property), #property, __LINE__)

} // namespace tarnwick::fuzz
