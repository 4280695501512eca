// The simulator's text bytes through the system's code page: one character per byte, NULs kept.
#include "simlink/win32/ansi_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

using namespace std::string_literals;

// Checks AnsiText on byte lists built by Bytes, first for length and NULs, then for the code
// page's own characters.
std::vector<std::byte> Bytes(std::initializer_list<unsigned char> values) {
    std::vector<std::byte> bytes;
    for (unsigned char value : values)
        bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

// The s suffix keeps the NULs in the expected text: without it, the first would end at four
// characters, not five.
TEST(AnsiText, GivesOneCharacterPerByteWithNulsKept) {
    const struct {
        std::vector<std::byte> bytes;
        std::wstring text;
    } cases[] = {
        {Bytes({'1', '2', '.', '3', 0}), L"12.3\0"s},
        {Bytes({0, 0, 0, 0, 0}), L"\0\0\0\0\0"s},
        {Bytes({' ', '9', 0, ' ', '4'}), L" 9\0 4"s},
        {Bytes({}), L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnsiText(c.bytes), c.text);
}

TEST(AnsiText, TakesBytesAbove127FromTheSystemCodePage) {
    if (GetACP() != 1252)
        GTEST_SKIP() << "the expected characters are those of code page 1252, not " << GetACP();
    // 0x80 becoming U+20AC shows a real conversion, where plain widening would give U+0080.
    EXPECT_EQ(AnsiText(Bytes({0xE9, 0x80, 0xB0, 0xFF, 0x81})), L"\u00E9\u20AC\u00B0\u00FF\u0081");
}

} // namespace
} // namespace tarnwick
