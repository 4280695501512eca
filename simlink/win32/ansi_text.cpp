// The system's code page conversion of the simulator's text bytes.
#include "simlink/win32/ansi_text.h"

#include <windows.h>

namespace tarnwick {

// Byte by byte, so that a double-byte system code page cannot pair two bytes into one character:
// the readers promise as many characters as bytes.
std::wstring AnsiText(std::span<const std::byte> bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (std::byte b : bytes) {
        const char narrow = static_cast<char>(b);
        wchar_t wide = 0;
        if (MultiByteToWideChar(CP_ACP, 0, &narrow, 1, &wide, 1) != 1)
            wide = L'\uFFFD';
        text.push_back(wide);
    }
    return text;
}

} // namespace tarnwick
