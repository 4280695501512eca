// Whole batches against a module that writes whatever it likes into the block and answers as it
// likes: opening, processing, the readers, the read buttons' text rules and the follow batch. The
// port needs no sleep and resets only the part of the block that changed, so that it runs fast.
#include "app/simulator/follow.h"
#include "app/simulator/readout_commands.h"
#include "fuzz/fuzz_input.h"
#include "simlink/fs_functions.h"
#include "simlink/link_contract.h"
#include "simlink/module_side.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace tarnwick;
using tarnwick::fuzz::FuzzInput;

namespace {

// The simulator's memory: any byte the fuzzer chose, the versions accepted most of the time.
class FuzzMemory : public ModuleMemory {
public:
    // The seed's two lowest bits each decide whether one of the four-byte ranges below is fixed,
    // independently: seed 2 fixes the first range and lets the second be mixed.
    explicit FuzzMemory(std::uint32_t seed) : seed_(seed) {}
    std::byte Byte(std::int64_t address) const override {
        if (address >= 0x3304 && address < 0x3308 && (seed_ & 1) == 0)
            return std::byte{std::array<std::uint8_t, 4>{0x05, 0x00, 0x98, 0x19}[address - 0x3304]};
        if (address >= 0x3308 && address < 0x330C && (seed_ & 2) == 0)
            return std::byte{std::array<std::uint8_t, 4>{0x06, 0x00, 0xDE, 0xFA}[address - 0x3308]};
        // A multiplicative hash, so an address gives the same byte throughout a run without any
        // storage. Only the seed's top eight bits reach the result.
        const auto mixed = std::uint32_t(address) * 2654435761u ^ seed_;
        return std::byte(mixed >> 24);
    }
    void SetByte(std::int64_t, std::byte) override {}

private:
    std::uint32_t seed_;
};

// Every answer is drawn from the same input the test's own choices come from, so the order of
// calls decides which byte means what. The counters track what the client still holds.
class FuzzPort : public LinkOsPort {
public:
    explicit FuzzPort(FuzzInput& input) : input_(input), memory_(input.U32()) {
        // One value in sixteen hides the window. Input that has already run out gives 0, so it
        // hides it too.
        noWindow_ = input_.Byte() % 16 == 0;
    }
    // The block outlives the port, so whatever was written must be zeroed here or one input's
    // result would depend on the one before.
    ~FuzzPort() override { std::memset(block_.data(), 0, std::min(dirty_, block_.size())); }

    WindowRef FindTopLevelWindow(const std::string&) override { return noWindow_ ? 0 : 0x100; }
    std::uint32_t RegisterMessage(const std::string&) override { return 0xC000; }
    // One atom at a time: a second add before the delete gets 0, while a delete too many leaves
    // -1, which HoldsNothing rejects.
    std::uint16_t AddGlobalAtom(const std::string&) override { return atoms_ == 0 ? ++atoms_ : 0; }
    void DeleteGlobalAtom(std::uint16_t) override { --atoms_; }
    MappingRef CreateMapping(const std::string&, std::uint32_t size, bool& existed) override {
        // Every view is the one static block, so a mapping of another size would not match the
        // memory behind it.
        Check(size == link::kBlockSize);
        existed = false;
        return mappings_ == 0 ? ++mappings_ : 0;
    }
    void CloseMapping(MappingRef) override { --mappings_; }
    std::byte* MapView(MappingRef) override {
        ++views_;
        return block_.data();
    }
    void UnmapView(std::byte*) override { --views_; }
    bool SendWithTimeout(WindowRef, std::uint32_t, std::intptr_t, std::intptr_t, std::uint32_t,
                         std::uintptr_t& reply) override {
        // Raised before the early return, because a failed send leaves the client's queued bytes
        // in the block as well.
        dirty_ = std::max<std::size_t>(dirty_, 1024); // what the client queued
        const std::uint8_t how = input_.Byte();
        // Of each eight values, 7 fails the send, 6 succeeds with the block unserved, 5 serves it
        // but takes the reply from the input, and the rest serve it and reply 1. A value of 7
        // fails with error 1460, 15 with error 0.
        if (how % 8 == 7) {
            lastError_ = how % 16 == 7 ? 1460 : 0;
            return false;
        }
        if (how % 8 != 6)
            ServeBlock(BlockSpan(block_.data(), link::kBlockSize), memory_);
        // Then whatever the module likes, anywhere in the block.
        for (int writes = input_.Byte() % 4; writes > 0; --writes) {
            const std::size_t at = (std::size_t(input_.Byte()) << 8 | input_.Byte()) % 0x8000;
            block_[at] = std::byte(input_.Byte());
            // A length, not an index: a write at offset 2000 needs 2001 bytes cleared.
            dirty_ = std::max(dirty_, at + 1);
        }
        reply = how % 8 == 5 ? input_.Byte() : 1;
        lastError_ = 0;
        return true;
    }
    std::uint32_t LastError() override { return lastError_; }
    std::uint32_t CurrentProcessId() override { return 0x1A4; }
    void Sleep(std::uint32_t) override {}

    bool HoldsNothing() const { return atoms_ == 0 && mappings_ == 0 && views_ == 0; }

private:
    FuzzInput& input_;
    FuzzMemory memory_;
    bool noWindow_ = false;
    int atoms_ = 0;
    int mappings_ = 0;
    int views_ = 0;
    std::uint32_t lastError_ = 0;
    std::size_t dirty_ = 0;
    static inline std::array<std::byte, link::kBlockSize> block_{};
};

class Boxes : public MessageBoxPort {
public:
    void Show(const std::wstring& text) override { Check(!text.empty()); }
};

std::wstring Latin1(std::span<const std::byte> bytes) {
    std::wstring text;
    // Going through an unsigned byte keeps 0x80 and above positive, and one character per byte is
    // what the text length check relies on.
    for (const std::byte b : bytes)
        text.push_back(wchar_t(std::to_integer<std::uint8_t>(b)));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const wchar_t separator = input.Separator();
    FuzzPort port(input);
    {
        Boxes boxes;
        FSFunctions sim(port, boxes, &Latin1);
        const AssignReading assign = [](const BoxText&) {};
        for (int step = 0; step < 6 && !input.AtEnd(); ++step) {
            // All three choices are read at every step, even where the operation ignores them, so
            // each step starts with the same layout.
            const std::uint8_t op = input.Byte();
            const auto speed = static_cast<SpeedOption>(input.Byte() % 5);
            const auto distance = static_cast<DistanceOption>(input.Byte() % 3);
            switch (op % 5) {
            case 0:
                sim.TryReadSimLong(std::int32_t(input.U32()), std::int32_t(input.Byte() % 6));
                break;
            case 1: {
                const std::int32_t count = input.Byte() % 48;
                const auto text = sim.TryReadSimText(0x0C29, count);
                Check(!text || text->size() == std::size_t(count)); // a character a byte
                break;
            }
            case 2:
                ReadSpeedAndAltitude(sim, speed, separator, assign);
                break;
            case 3:
                ReadDistance(sim, distance, separator, assign);
                break;
            case 4: {
                const FollowReading reading = FollowBatch(sim, {speed, distance}, separator);
                // A failure must come with a text and a success without one; a failed reading must
                // also carry no inputs.
                Check(reading.ok == reading.linkText.empty());
                Check(reading.ok || reading.inputs.empty());
                break;
            }
            }
            // Between batches nothing stays queued.
            Check(sim.State().next == 0);
        }
    }
    // Checked after the inner scope closes, since the atom, mapping and view may be held until sim
    // is destroyed.
    Check(port.HoldsNothing()); // the readers' link goes with them
    return 0;
}
