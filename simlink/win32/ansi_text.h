// Text bytes from the simulator as characters of the system's single-byte (ANSI) code page.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace tarnwick {

// One character per byte, NULs kept.
std::wstring AnsiText(std::span<const std::byte> bytes);

} // namespace tarnwick
