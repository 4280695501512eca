// The two readers: connect, queue one read, process it, and turn the bytes into a value.
#include "simlink/fs_functions.h"

#include "simlink/bitwise_ops.h"
#include "simlink/fsuipc_connect.h"
#include "simlink/link_contract.h"

#include <algorithm>
#include <vector>

namespace tarnwick {
namespace {

std::int32_t ShiftedByte(std::byte byte, std::int32_t bits) {
    const ShiftResult shifted = ShiftBits(std::to_integer<std::int32_t>(byte), bits, true);
    if (shifted.Ok())
        return shifted.value;
    // Only a four-byte value's top byte can overflow: it is the sign byte, worth its
    // two's-complement value, which always fits.
    return ShiftBits(static_cast<std::int8_t>(std::to_integer<std::uint8_t>(byte)), bits, true)
        .value;
}

// A buffer no larger than the block: a read that could not fit is refused by the link anyway.
std::vector<std::byte> ZeroedBuffer(std::int32_t size) {
    const auto bytes = std::clamp<std::int64_t>(size, 0, std::int64_t{link::kBlockSize});
    return std::vector<std::byte>(static_cast<std::size_t>(bytes));
}

} // namespace

std::int32_t FSFunctions::Number(std::span<const std::byte> bytes) {
    if (bytes.empty())
        return 0;
    bytes = bytes.first(std::min<std::size_t>(bytes.size(), 4));
    std::int32_t value = std::to_integer<std::int32_t>(bytes[0]);
    for (std::size_t k = 1; k < bytes.size(); ++k)
        value += ShiftedByte(bytes[k], static_cast<std::int32_t>(8 * k));
    return value;
}

std::int32_t FSFunctions::ReadSimLong(std::int32_t offset, std::int32_t size) {
    return TryReadSimLong(offset, size).value_or(0);
}

std::wstring FSFunctions::ReadSimText(std::int32_t offset, std::int32_t size) {
    return TryReadSimText(offset, size).value_or(std::wstring());
}

std::optional<std::int32_t> FSFunctions::TryReadSimLong(std::int32_t offset, std::int32_t size) {
    if (size < 1 || size > 4)
        return std::nullopt;
    std::vector<std::byte> buffer = ZeroedBuffer(size);
    if (!Read(offset, size, buffer))
        return std::nullopt;
    return Number(buffer);
}

std::optional<std::wstring> FSFunctions::TryReadSimText(std::int32_t offset, std::int32_t size) {
    std::vector<std::byte> buffer = ZeroedBuffer(size);
    if (!Read(offset, size, buffer))
        return std::nullopt;
    return decode_(buffer);
}

bool FSFunctions::Read(std::int32_t offset, std::int32_t size, std::span<std::byte> buffer) {
    // A failed connect has been shown already; the read then fails as not open.
    ConnectToSim(link_, general_, messages_);
    LinkResult result = LinkResult::Okay;
    if (!link_.AddReadRequest(offset, size, buffer, result)) {
        Show(kReadingFailedPrefix, result);
        return false;
    }
    if (!link_.ProcessRequests(result)) {
        Show(kProcessingFailedPrefix, result);
        return false;
    }
    return true;
}

bool FSFunctions::ReadBatch(std::span<const BatchRead> reads, const wchar_t*& failedStep,
                            LinkResult& result) {
    failedStep = nullptr;
    result = LinkResult::Okay;
    if (!link_.State().IsOpen() && !link_.OpenLink(0, result)) {
        failedStep = kConnectFailedPrefix;
        return false;
    }
    for (const BatchRead& read : reads) {
        if (!link_.AddReadRequest(read.offset, read.size, read.buffer, result)) {
            link_.CloseLink();
            failedStep = kReadingFailedPrefix;
            return false;
        }
    }
    if (!link_.ProcessRequests(result)) {
        link_.CloseLink(); // a module that went away is looked for again next time
        failedStep = kProcessingFailedPrefix;
        return false;
    }
    return true;
}

void FSFunctions::Show(const wchar_t* prefix, LinkResult result) {
    messages_.Show(FailureText(prefix, result));
}

} // namespace tarnwick
