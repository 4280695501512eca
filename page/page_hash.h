// SHA-256 (FIPS 180-4) and base64 (RFC 4648), for the hashes the page's Content-Security-Policy
// names: small, portable, and with nothing to link.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::page {

using Sha256Digest = std::array<std::uint8_t, 32>;

// The digest of the bytes as they are.
Sha256Digest Sha256(std::string_view bytes);

// The bytes in base64's standard alphabet, padded with "=".
std::string Base64(std::span<const std::uint8_t> bytes);

} // namespace tarnwick::page
