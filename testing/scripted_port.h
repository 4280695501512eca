// A link OS port for tests: a scripted module behind it, a virtual clock, and a record of every
// call and of what is still held.
#pragma once

#include "simlink/link_os_port.h"
#include "simlink/module_side.h"
#include "testing/module_facts.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

// The simulator's memory, sparse: unset addresses read as zero. As in the real module, the client's
// version word written at 0x330A does not change the simulator version read at 0x3308: writes
// to the version area are only recorded.
class SparseMemory : public ModuleMemory {
public:
    std::byte Byte(std::int64_t address) const override;
    void SetByte(std::int64_t address, std::byte value) override;
    void SetU32(std::int32_t offset, std::uint32_t value);
    void SetBytes(std::int32_t offset, const std::vector<std::uint8_t>& bytes);
    std::uint32_t U32(std::int32_t offset) const;
    std::map<std::int64_t, std::byte> written; // every byte the module was asked to write

private:
    std::map<std::int64_t, std::byte> bytes_;
};

// How the module answers one send.
struct SendOutcome {
    bool delivered = true;
    std::uintptr_t reply = 1;
    std::uint32_t lastError = 0;
    std::chrono::milliseconds took{0};

    static SendOutcome Answer(std::uintptr_t reply = 1) { return {true, reply, 0, {}}; }
    // A receiver that did not answer within the timeout; Windows reports 1460 for that.
    static SendOutcome Timeout(std::uint32_t lastError = 1460) {
        return {false, 0, lastError, std::chrono::milliseconds(2000)};
    }
};

class ScriptedPort : public LinkOsPort {
public:
    ScriptedPort(); // a module window "UIPCMAIN" with accepted versions, simulator kind 6

    // --- the script
    std::map<std::string, WindowRef> windows;
    std::uint32_t registeredMessage = 0xC0DE;
    std::uint32_t processId = 0x1A4;
    bool atomFails = false;
    bool mappingFails = false;
    bool mappingExists = false; // the name is taken: a handle with "already existed"
    bool viewFails = false;
    SparseMemory memory;
    // Decides each send, counted from 1; the default answers 1 at once.
    std::function<SendOutcome(int send)> answer;
    // Runs after the module has served a delivered send: a module that writes into the block.
    std::function<void(BlockSpan block)> tamper;
    void SetVersions(std::uint32_t moduleVersion, std::uint32_t simVersion);

    // --- the record
    std::vector<std::string> calls;
    int sends = 0;
    int sleeps = 0;
    std::chrono::microseconds now{0};
    std::chrono::microseconds slept{0};
    struct SendCall {
        WindowRef window;
        std::uint32_t message;
        std::intptr_t wParam;
        std::intptr_t lParam;
        std::uint32_t timeoutMs;
    };
    std::vector<SendCall> sendCalls;
    std::vector<std::vector<std::byte>> blocksSent; // the block as each delivered send found it
    std::set<std::uint16_t> liveAtoms;
    std::set<MappingRef> liveMappings;
    std::set<std::byte*> liveViews;
    bool HoldsNothing() const {
        return liveAtoms.empty() && liveMappings.empty() && liveViews.empty();
    }

    // --- the port
    WindowRef FindTopLevelWindow(const std::string& className) override;
    std::uint32_t RegisterMessage(const std::string& name) override;
    std::uint16_t AddGlobalAtom(const std::string& name) override;
    void DeleteGlobalAtom(std::uint16_t atom) override;
    MappingRef CreateMapping(const std::string& name, std::uint32_t size,
                             bool& alreadyExisted) override;
    void CloseMapping(MappingRef mapping) override;
    std::byte* MapView(MappingRef mapping) override;
    void UnmapView(std::byte* view) override;
    bool SendWithTimeout(WindowRef window, std::uint32_t message, std::intptr_t wParam,
                         std::intptr_t lParam, std::uint32_t timeoutMs,
                         std::uintptr_t& reply) override;
    std::uint32_t LastError() override;
    std::uint32_t CurrentProcessId() override;
    void Sleep(std::uint32_t milliseconds) override;

private:
    using Block = std::array<std::byte, facts::kBlockSize>;
    struct Mapping {
        std::string name;
        std::unique_ptr<Block> bytes; // kept until the port goes, like memory a view may outlive
    };
    std::uintptr_t Serve(std::intptr_t wParam);

    std::map<std::uint16_t, std::string> atomNames_;
    std::map<MappingRef, Mapping> mappings_;
    std::uint16_t nextAtom_ = 0xC001;
    MappingRef nextMapping_ = 0x40;
    std::uint32_t lastError_ = 0;
};

// Text bytes as ISO 8859-1, where each byte is the character of the same code: a stand-in for the
// system's single-byte code page that shows the bytes as they are.
inline std::wstring Latin1Text(std::span<const std::byte> bytes) {
    std::wstring text;
    for (std::byte b : bytes)
        text.push_back(static_cast<wchar_t>(std::to_integer<unsigned>(b)));
    return text;
}

} // namespace tarnwick
