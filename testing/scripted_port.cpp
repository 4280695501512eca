// The scripted module and virtual clock behind the tests' link OS port.
#include "testing/scripted_port.h"

#include "testing/module_facts.h"

namespace tarnwick {

// Plays both Windows and the simulator's module for the link. A test sets the script fields, the
// link then adds an atom, creates and maps a block and sends a message; the send follows the
// atom's name to the mapping and serves the block against the sparse memory. Each port call is
// logged in `calls`, and the live sets shrink as handles are released, so leaks show. Time passes
// only in `now`, moved by sends and sleeps.
std::byte SparseMemory::Byte(std::int64_t address) const {
    const auto found = bytes_.find(address);
    return found == bytes_.end() ? std::byte{0} : found->second;
}

void SparseMemory::SetByte(std::int64_t address, std::byte value) {
    // Recorded before the range check, so a write to 0x3304 up to 0x330B still shows in `written`
    // although reads keep the old value.
    written[address] = value;
    if (address < facts::kModuleVersion.offset ||
        address >= facts::kSimVersion.offset + facts::kSimVersion.size)
        bytes_[address] = value;
}

// Stores the low byte first: 0x19980005 at 0x3304 becomes 05 00 98 19. It goes past SetByte, so a
// test can set the version area and `written` holds only the module's writes.
void SparseMemory::SetU32(std::int32_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes_[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
}

void SparseMemory::SetBytes(std::int32_t offset, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes_[offset + std::int64_t(i)] = static_cast<std::byte>(bytes[i]);
}

std::uint32_t SparseMemory::U32(std::int32_t offset) const {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::to_integer<std::uint32_t>(Byte(offset + i)) << (8 * i);
    return value;
}

ScriptedPort::ScriptedPort() : windows{{facts::kModuleClass, 0x1000}} {
    SetVersions(0x19980005, 0xFADE0006);
}

void ScriptedPort::SetVersions(std::uint32_t moduleVersion, std::uint32_t simVersion) {
    memory.SetU32(facts::kModuleVersion.offset, moduleVersion);
    memory.SetU32(facts::kSimVersion.offset, simVersion);
}

WindowRef ScriptedPort::FindTopLevelWindow(const std::string& className) {
    calls.push_back("FindWindow " + className);
    const auto found = windows.find(className);
    return found == windows.end() ? 0 : found->second;
}

std::uint32_t ScriptedPort::RegisterMessage(const std::string& name) {
    calls.push_back("RegisterMessage " + name);
    return registeredMessage;
}

std::uint16_t ScriptedPort::AddGlobalAtom(const std::string& name) {
    calls.push_back("AddAtom " + name);
    if (atomFails)
        return 0;
    // Each call gets a fresh number from 0xC001 up, even for a name added before.
    const std::uint16_t atom = nextAtom_++;
    atomNames_[atom] = name;
    liveAtoms.insert(atom);
    return atom;
}

void ScriptedPort::DeleteGlobalAtom(std::uint16_t atom) {
    calls.push_back("DeleteAtom");
    atomNames_.erase(atom);
    liveAtoms.erase(atom);
}

MappingRef ScriptedPort::CreateMapping(const std::string& name, std::uint32_t size,
                                       bool& alreadyExisted) {
    calls.push_back("CreateMapping " + name + " " + std::to_string(size));
    // Set even when the create fails; with `mappingExists` the caller still gets a handle, to a
    // new zeroed block, and has to close it.
    alreadyExisted = mappingExists;
    if (mappingFails)
        return 0;
    const MappingRef mapping = nextMapping_++;
    mappings_[mapping] = {name, std::make_unique<Block>()};
    liveMappings.insert(mapping);
    return mapping;
}

void ScriptedPort::CloseMapping(MappingRef mapping) {
    calls.push_back("CloseMapping");
    // Only the live set changes: the block stays allocated, so view pointers remain valid, while
    // Serve skips the closed mapping.
    liveMappings.erase(mapping);
}

std::byte* ScriptedPort::MapView(MappingRef mapping) {
    calls.push_back("MapView");
    const auto found = mappings_.find(mapping);
    if (viewFails || found == mappings_.end())
        return nullptr;
    std::byte* view = found->second.bytes->data();
    liveViews.insert(view);
    return view;
}

void ScriptedPort::UnmapView(std::byte* view) {
    calls.push_back("UnmapView");
    liveViews.erase(view);
}

bool ScriptedPort::SendWithTimeout(WindowRef window, std::uint32_t message, std::intptr_t wParam,
                                   std::intptr_t lParam, std::uint32_t timeoutMs,
                                   std::uintptr_t& reply) {
    calls.push_back("Send");
    sendCalls.push_back({window, message, wParam, lParam, timeoutMs});
    // Counted before `answer` is asked, so the first send is number 1.
    ++sends;
    const SendOutcome outcome = answer ? answer(sends) : SendOutcome::Answer();
    // A send never takes longer than its timeout: an outcome of 2000 ms with a timeout of 500
    // moves the clock by 500.
    now += std::min(outcome.took, std::chrono::milliseconds(timeoutMs));
    lastError_ = outcome.lastError;
    // An undelivered send leaves `reply` untouched and the block unserved.
    if (!outcome.delivered)
        return false;
    // Only the module's own message, with an empty second parameter, gets it to work.
    const bool understood = lParam == 0 && message == registeredMessage;
    bool moduleWindow = false;
    for (const auto& [className, ref] : windows)
        moduleWindow = moduleWindow || ref == window;
    // Serve runs only when message and window are right; the scripted reply counts only if it
    // succeeds, otherwise the reply is 0.
    reply = understood && moduleWindow && Serve(wParam) != 0 ? outcome.reply : 0;
    return true;
}

// Plays the module: the atom in the first parameter names the mapping to open.
std::uintptr_t ScriptedPort::Serve(std::intptr_t wParam) {
    // Atom 0xC001 has to arrive as -16383; passed as plain 49153 it is refused.
    if (wParam != static_cast<std::int16_t>(wParam & 0xFFFF))
        return 0; // not sign-extended from 16 bits as the module expects
    const auto atom = atomNames_.find(static_cast<std::uint16_t>(wParam & 0xFFFF));
    if (atom == atomNames_.end())
        return 0;
    for (auto& [ref, mapping] : mappings_) {
        if (mapping.name != atom->second || !liveMappings.contains(ref))
            continue;
        // Copied before serving, since ServeBlock and `tamper` may change the block in place.
        blocksSent.emplace_back(mapping.bytes->begin(), mapping.bytes->end());
        if (!ServeBlock(*mapping.bytes, memory))
            return 0;
        if (tamper)
            tamper(*mapping.bytes);
        return 1;
    }
    return 0;
}

// Reports the error of the latest send; a scripted atom, mapping or view failure does not set it.
std::uint32_t ScriptedPort::LastError() {
    calls.push_back("LastError");
    return lastError_;
}

std::uint32_t ScriptedPort::CurrentProcessId() {
    calls.push_back("ProcessId");
    return processId;
}

void ScriptedPort::Sleep(std::uint32_t milliseconds) {
    calls.push_back("Sleep " + std::to_string(milliseconds));
    ++sleeps;
    now += std::chrono::milliseconds(milliseconds);
    slept += std::chrono::milliseconds(milliseconds);
}

} // namespace tarnwick
