// Queueing reads and writes into the shared block, and processing a batch with the module.
#include "simlink/fsuipc.h"

namespace tarnwick {

bool Fsuipc::AddReadRequest(std::int32_t offset, std::int32_t size,
                            std::span<std::byte> destination, LinkResult& result) {
    if (!state_.IsOpen())
        return Fail(result, LinkResult::NotOpen);
    // A buffer too small for the data would be overrun at delivery: refuse it like a full block.
    if (!RecordFits(state_.next, kReadHeaderSize, size) ||
        (!destination.empty() && destination.size() < static_cast<std::size_t>(size)))
        return Fail(result, LinkResult::BlockFull);
    // Addresses do not fit the record's 32-bit field: the read's place in the list names it.
    const auto reference =
        destination.empty() ? 0u : static_cast<std::uint32_t>(queuedReads_.size() + 1);
    state_.next = PutReadRecord(Block(), state_.next, offset, size, reference);
    queuedReads_.push_back(
        {reference, size, destination.first(destination.empty() ? 0 : std::size_t(size))});
    result = LinkResult::Okay;
    return true;
}

bool Fsuipc::AddWriteRequest(std::int32_t offset, std::int32_t size,
                             std::span<const std::byte> source, LinkResult& result) {
    if (!state_.IsOpen())
        return Fail(result, LinkResult::NotOpen);
    if (!RecordFits(state_.next, kWriteHeaderSize, size) ||
        source.size() < static_cast<std::size_t>(size))
        return Fail(result, LinkResult::BlockFull);
    state_.next = PutWriteRecord(Block(), state_.next, offset, source.first(std::size_t(size)));
    result = LinkResult::Okay;
    return true;
}

bool Fsuipc::ProcessRequests(LinkResult& result) {
    if (!state_.IsOpen())
        return Fail(result, LinkResult::NotOpen);
    if (state_.next == 0)
        return Fail(result, LinkResult::NoRequests);
    PutTerminator(Block(), state_.next);
    const std::vector<QueuedRead> reads = std::move(queuedReads_);
    EmptyBlock();
    std::uintptr_t reply = 0;
    if (!SendBatch(reply))
        return Fail(result, port_.LastError() != 0 ? LinkResult::SendFailed : LinkResult::TimedOut);
    if (reply != link::kReplyProcessed || !DeliverReads(Block(), reads))
        return Fail(result, LinkResult::BadData);
    result = LinkResult::Okay;
    return true;
}

bool Fsuipc::SendBatch(std::uintptr_t& reply) {
    const auto send = [&] {
        return port_.SendWithTimeout(state_.window, state_.message, state_.AtomParameter(), 0,
                                     link::kSendTimeoutMs, reply);
    };
    if (send())
        return true;
    for (int retry = 0; retry < link::kSendRetries; ++retry) {
        port_.Sleep(link::kRetrySleepMs);
        if (send())
            return true;
    }
    return false;
}

void Fsuipc::EmptyBlock() {
    state_.next = 0;
    queuedReads_.clear();
}

} // namespace tarnwick
