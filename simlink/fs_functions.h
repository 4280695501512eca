// FSFunctions: reading a whole number or a text at a simulator offset, each read on a link of its
// own, with any failure shown to the user on the way.
#pragma once

#include "base/message_box.h"
#include "simlink/fsuipc.h"
#include "simlink/general.h"
#include "simlink/link_os_port.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tarnwick {

inline constexpr wchar_t kReadingFailedPrefix[] = L"Reading: ";
inline constexpr wchar_t kProcessingFailedPrefix[] = L"Processing: ";

// One character per byte, in the system's single-byte code page, NULs kept: the text has exactly
// as many characters as there are bytes.
using AnsiDecoder = std::wstring (*)(std::span<const std::byte> bytes);

// The process's one link with its last connect result. The app owns it; destroying it closes the
// link, so the link's global atom does not outlive the program.
class FSFunctions {
public:
    FSFunctions(LinkOsPort& port, MessageBoxPort& messages, AnsiDecoder decode)
        : link_(port), messages_(messages), decode_(decode) {}
    FSFunctions(const FSFunctions&) = delete;
    FSFunctions& operator=(const FSFunctions&) = delete;

    // `size` bytes (1 to 4) at `offset`, little-endian; a top byte of 0x80 or more makes a
    // four-byte value negative, as two's complement. 0 on failure, and for a size outside 1 to 4,
    // which is not read at all.
    std::int32_t ReadSimLong(std::int32_t offset, std::int32_t size);
    // `size` bytes at `offset` as a text of `size` characters; "" on failure.
    std::wstring ReadSimText(std::int32_t offset, std::int32_t size);

    // The same reads, with nothing for a read that failed (its boxes shown all the same), so
    // that a caller can tell a failure from a value that happens to be 0 or "".
    std::optional<std::int32_t> TryReadSimLong(std::int32_t offset, std::int32_t size);
    std::optional<std::wstring> TryReadSimText(std::int32_t offset, std::int32_t size);

    // One read of a batch: `size` bytes at `offset` into `buffer`, which holds at least that.
    struct BatchRead {
        std::int32_t offset;
        std::int32_t size;
        std::span<std::byte> buffer;
    };
    // All of `reads` in one request on the link as it stands, opened first when it is closed.
    // Nothing is shown: a failure comes back as the step's prefix (the connect's, "Reading: " or
    // "Processing: ") and its result, and leaves the link closed, so that the next batch finds
    // the module afresh.
    bool ReadBatch(std::span<const BatchRead> reads, const wchar_t*& failedStep,
                   LinkResult& result);

    // Releases the link the last read left open, as the program ends.
    void CloseLink() { link_.CloseLink(); }

    bool LinkOpen() const { return link_.State().IsOpen(); }
    const LinkState& State() const { return link_.State(); }
    // The bytes of a read as the readers turn them into a value: 1 to 4 bytes little-endian,
    // as ReadSimLong gives them, or a text of a character a byte, as ReadSimText does.
    static std::int32_t Number(std::span<const std::byte> bytes);
    std::wstring Decode(std::span<const std::byte> bytes) const { return decode_(bytes); }
    LinkResult LastConnectResult() const { return general_.LastConnectResult; }

private:
    // Connects and fills `buffer` with `size` bytes; false once a failure has been shown.
    bool Read(std::int32_t offset, std::int32_t size, std::span<std::byte> buffer);
    void Show(const wchar_t* prefix, LinkResult result);

    Fsuipc link_;
    General general_;
    MessageBoxPort& messages_;
    AnsiDecoder decode_;
};

} // namespace tarnwick
