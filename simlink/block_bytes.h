// Bounded little-endian access to a span of bytes: a step outside the span fails, the failure
// sticks, and the caller checks it once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnwick {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes, std::size_t at = 0)
        : bytes_(bytes), at_(at), ok_(at <= bytes.size()) {}

    std::uint32_t U32();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    // The next `count` bytes, or an empty span once the reader has failed.
    std::span<const std::byte> Take(std::size_t count);
    void Skip(std::size_t count) { Take(count); }

    bool Ok() const { return ok_; }
    std::size_t Position() const { return at_; }

private:
    bool Fits(std::size_t count);

    std::span<const std::byte> bytes_;
    std::size_t at_;
    bool ok_;
};

class ByteWriter {
public:
    explicit ByteWriter(std::span<std::byte> bytes, std::size_t at = 0)
        : bytes_(bytes), at_(at), ok_(at <= bytes.size()) {}

    void PutU32(std::uint32_t value);
    void PutI32(std::int32_t value) { PutU32(static_cast<std::uint32_t>(value)); }
    void PutZeros(std::size_t count);
    void PutBytes(std::span<const std::byte> source);

    bool Ok() const { return ok_; }
    std::size_t Position() const { return at_; }

private:
    bool Fits(std::size_t count);

    std::span<std::byte> bytes_;
    std::size_t at_;
    bool ok_;
};

// Little-endian values in small buffers, as the module's numbers arrive and leave.
std::uint32_t LoadU32(std::span<const std::byte, 4> bytes);
void StoreU32(std::uint32_t value, std::span<std::byte, 4> bytes);
void StoreU16(std::uint16_t value, std::span<std::byte, 2> bytes);

} // namespace tarnwick
