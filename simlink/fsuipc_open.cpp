// Opening the link: finding the module, creating the shared block, the version exchange; and
// closing it again.
#include "simlink/fsuipc.h"

#include "simlink/block_bytes.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tarnwick {

// Opens and closes the client's side of the link. OpenLink finds the module's window, registers
// the message, creates the shared block and then exchanges versions through the same request queue
// that ordinary reads and writes use. Each step leaves what it took in state_ for the next one, so
// their order is fixed, and a failure from the block onwards is undone by CloseLink.
std::string BlockName(std::uint32_t processId) {
    // Eight hex digits hold any 32-bit id, so the conversion cannot run out of room: 43981 becomes
    // "abcd", then "ABCD".
    std::array<char, 8> hex{};
    const auto end = std::to_chars(hex.data(), hex.data() + hex.size(), processId, 16).ptr;
    std::transform(hex.data(), end, hex.data(),
                   [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    return std::string(link::kMessageName) + ":" + std::string(hex.data(), end) + ":1";
}

bool Fsuipc::OpenLink(std::int32_t requestedKind, LinkResult& result) {
    state_.moduleVersion = 0;
    state_.simVersion = 0;
    if (state_.IsOpen())
        return Fail(result, LinkResult::AlreadyOpen);
    bool legacyClass = false;
    if (!FindModule(legacyClass))
        return Fail(result, LinkResult::NoModule);
    const std::uint32_t message = port_.RegisterMessage(link::kMessageName);
    if (message == 0) {
        // Only the window has been recorded so far, so clearing it is the whole undo.
        state_.window = 0;
        return Fail(result, LinkResult::RegisterFailed);
    }
    state_.message = message;
    // Stops at the first step that fails, with that step's reason already in result.
    if (CreateBlock(result) && ExchangeVersions(result) &&
        CheckVersions(requestedKind, legacyClass, result))
        return true;
    CloseLink();
    return false;
}

void Fsuipc::CloseLink() {
    state_.window = 0;
    state_.message = 0;
    EmptyBlock();
    state_.atom.Reset();
    // The view goes before the mapping it looks into, and after EmptyBlock, since Block() is
    // reached through the view.
    state_.view.Reset();
    state_.mapping.Reset();
}

bool Fsuipc::FindModule(bool& legacyClass) {
    state_.window = port_.FindTopLevelWindow(link::kModuleClass);
    if (state_.window == 0) {
        // Changes only which error CheckVersions reports for unsuitable versions.
        legacyClass = true;
        state_.window = port_.FindTopLevelWindow(link::kLegacyModuleClass);
    }
    return state_.window != 0;
}

bool Fsuipc::CreateBlock(LinkResult& result) {
    const std::string name = BlockName(port_.CurrentProcessId());
    // A later failure here releases nothing itself: state_ owns each resource and OpenLink's
    // CloseLink gives them back.
    state_.atom = TakenFrom<AtomResource>(port_, port_.AddGlobalAtom(name));
    if (!state_.atom)
        return Fail(result, LinkResult::AtomFailed);
    bool alreadyExisted = false;
    state_.mapping = TakenFrom<MappingResource>(
        port_,
        port_.CreateMapping(name, static_cast<std::uint32_t>(link::kBlockSize), alreadyExisted));
    // A mapping that was already there belongs to someone else: never share its block.
    if (!state_.mapping || alreadyExisted)
        return Fail(result, LinkResult::MappingFailed);
    state_.view = TakenFrom<ViewResource>(port_, port_.MapView(state_.mapping.Get()));
    if (!state_.view)
        return Fail(result, LinkResult::ViewFailed);
    return true;
}

bool Fsuipc::ExchangeVersions(LinkResult& result) {
    // OpenLink zeroed both versions, so the first pass always sends; later passes run only while
    // either is still 0.
    for (int attempt = 0; attempt < link::kVersionAttempts;) {
        if (state_.moduleVersion != 0 && state_.simVersion != 0)
            break;
        ++attempt;
        // The walk delivers into these; whatever it does not reach keeps the last value read.
        std::array<std::byte, 4> moduleVersion{};
        std::array<std::byte, 4> simVersion{};
        StoreU32(static_cast<std::uint32_t>(state_.moduleVersion), moduleVersion);
        StoreU32(state_.simVersion, simVersion);
        if (!QueueVersionExchange(attempt, moduleVersion, simVersion, result))
            return false;
        const bool processed = ProcessRequests(result);
        // The queued reads point at the two local arrays, so the batch must be processed before
        // they go out of scope.
        state_.moduleVersion = static_cast<std::int32_t>(LoadU32(moduleVersion));
        state_.simVersion = LoadU32(simVersion);
        if (!processed)
            return false;
        port_.Sleep(link::kVersionSleepMs);
    }
    return true;
}

bool Fsuipc::QueueVersionExchange(int attempt, std::span<std::byte, 4> moduleVersion,
                                  std::span<std::byte, 4> simVersion, LinkResult& result) {
    if (!AddReadRequest(link::kModuleVersion.offset, link::kModuleVersion.size, moduleVersion,
                        result))
        return false;
    if (!AddReadRequest(link::kSimVersion.offset, link::kSimVersion.size, simVersion, result))
        return false;
    std::array<std::byte, 2> clientVersion{};
    StoreU16(state_.clientVersion, clientVersion);
    // A refused write fails the exchange only on the first attempt. Its separate result keeps a
    // later, tolerated refusal from overwriting the caller's.
    LinkResult writeResult = LinkResult::Okay;
    if (!AddWriteRequest(link::kClientVersion.offset, link::kClientVersion.size, clientVersion,
                         writeResult) &&
        attempt == 1)
        return Fail(result, writeResult);
    return true;
}

bool Fsuipc::CheckVersions(std::int32_t requestedKind, bool legacyClass, LinkResult& result) {
    // The upper 16 bits must equal the tag; the lower 16 are the simulator's kind.
    if (state_.moduleVersion < link::kMinModuleVersion ||
        (state_.simVersion >> 16) != link::kSimVersionTag)
        return Fail(result, legacyClass ? LinkResult::NoServerSim : LinkResult::WrongModule);
    // From here simVersion holds the kind alone, so a lower half of 0x0008 compares as 8 with
    // requestedKind.
    state_.simVersion &= 0xFFFF;
    if (requestedKind != 0 && static_cast<std::uint32_t>(requestedKind) != state_.simVersion)
        return Fail(result, LinkResult::WrongSim);
    result = LinkResult::Okay;
    return true;
}

} // namespace tarnwick
