// The client side of the simulator link: opening and closing it, queueing reads and writes, and
// handing a batch to the simulator-side module.
#pragma once

#include "simlink/link_os_port.h"
#include "simlink/link_result.h"
#include "simlink/link_state.h"
#include "simlink/request_block.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

// The process's one link. The app owns it; destroying it closes whatever is still open, so the
// global atom does not outlive the process.
class Fsuipc {
public:
    explicit Fsuipc(LinkOsPort& port) : port_(port) {}
    Fsuipc(const Fsuipc&) = delete;
    Fsuipc& operator=(const Fsuipc&) = delete;
    ~Fsuipc() { CloseLink(); }

    // Finds the module, creates the shared block and checks the module's versions. A kind of
    // 0 accepts any simulator.
    bool OpenLink(std::int32_t requestedKind, LinkResult& result);
    // Releases exactly what OpenLink took; harmless when nothing is open.
    void CloseLink();

    // `destination` receives `size` bytes when the batch is processed and must stay valid until
    // then; an empty one queues a read whose data nobody takes.
    bool AddReadRequest(std::int32_t offset, std::int32_t size, std::span<std::byte> destination,
                        LinkResult& result);
    // The data is copied into the block at once.
    bool AddWriteRequest(std::int32_t offset, std::int32_t size, std::span<const std::byte> source,
                         LinkResult& result);
    // Sends the batch and delivers its reads. Afterwards, from the send on, the block is empty
    // whatever the outcome.
    bool ProcessRequests(LinkResult& result);

    const LinkState& State() const { return state_; }
    std::size_t QueuedReadCount() const { return queuedReads_.size(); }

private:
    BlockSpan Block() const { return BlockSpan(state_.view.Get(), link::kBlockSize); }
    bool FindModule(bool& legacyClass);
    bool CreateBlock(LinkResult& result);
    bool ExchangeVersions(LinkResult& result);
    bool QueueVersionExchange(int attempt, std::span<std::byte, 4> moduleVersion,
                              std::span<std::byte, 4> simVersion, LinkResult& result);
    bool CheckVersions(std::int32_t requestedKind, bool legacyClass, LinkResult& result);
    bool SendBatch(std::uintptr_t& reply);
    void EmptyBlock();

    LinkOsPort& port_;
    LinkState state_;
    std::vector<QueuedRead> queuedReads_;
};

// The shared block's name for a client process: "FSASMLIB:IPC:<pid in upper-case hex>:1".
std::string BlockName(std::uint32_t processId);

} // namespace tarnwick
