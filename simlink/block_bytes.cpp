// Bounded little-endian reads and writes over byte spans.
#include "simlink/block_bytes.h"

#include <algorithm>

namespace tarnwick {

// Moves little-endian numbers and raw bytes through a span at a cursor. Reader and writer both ask
// Fits before touching the span, and advance the cursor only after it agrees. Once a step has
// failed, later ones do nothing, even those that would fit.
bool ByteReader::Fits(std::size_t count) {
    // While ok_ holds, at_ is at most the size, so the subtraction cannot wrap; at_ + count could
    // overflow.
    if (ok_ && count > bytes_.size() - at_)
        ok_ = false;
    return ok_;
}

std::uint32_t ByteReader::U32() {
    const auto bytes = Take(4);
    // A failed read gives 0, just as four zero bytes do; only Ok() tells them apart.
    if (bytes.size() != 4)
        return 0;
    return LoadU32(bytes.first<4>());
}

std::span<const std::byte> ByteReader::Take(std::size_t count) {
    if (!Fits(count))
        return {};
    const auto taken = bytes_.subspan(at_, count);
    at_ += count;
    return taken;
}

bool ByteWriter::Fits(std::size_t count) {
    if (ok_ && count > bytes_.size() - at_)
        ok_ = false;
    return ok_;
}

void ByteWriter::PutU32(std::uint32_t value) {
    if (!Fits(4))
        return;
    StoreU32(value, bytes_.subspan(at_).first<4>());
    at_ += 4;
}

void ByteWriter::PutZeros(std::size_t count) {
    if (!Fits(count))
        return;
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), count, std::byte{0});
    at_ += count;
}

void ByteWriter::PutBytes(std::span<const std::byte> source) {
    if (!Fits(source.size()))
        return;
    std::copy(source.begin(), source.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at_));
    at_ += source.size();
}

std::uint32_t LoadU32(std::span<const std::byte, 4> bytes) {
    std::uint32_t value = 0;
    // Bytes 34 12 00 00 give 0x34 | 0x12 << 8 = 0x1234.
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::to_integer<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}

void StoreU32(std::uint32_t value, std::span<std::byte, 4> bytes) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
}

void StoreU16(std::uint16_t value, std::span<std::byte, 2> bytes) {
    bytes[0] = static_cast<std::byte>(value & 0xFF);
    bytes[1] = static_cast<std::byte>(value >> 8);
}

} // namespace tarnwick
