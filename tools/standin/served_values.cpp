// The stand-in module's value table: which value lies at which offset, byte by byte.
#include "tools/standin/served_values.h"

#include "tools/standin/module_facts.h"

#include <type_traits>

namespace tarnwick::standin {

namespace {

// Lets ServedValues be read and written as if it were the module's memory. A fixed table of slots
// ties an address range to a field and to a pair of functions that fetch or store a single byte of
// it. Byte and SetByte search the table for a slot covering the address with the right access,
// while SetNumber and SetText look for a slot starting exactly at an offset and fill it through
// the same setter. Nothing is cached, so a change made directly in ServedValues shows at the next
// read.
enum class Access { Read, Write, ReadWrite };

struct Slot {
    Address where;
    Access access;
    // Plain function pointers, which the lambdas below can become because they capture nothing.
    // The index counts bytes from the slot's start and must stay below its size.
    std::byte (*get)(const ServedValues&, int index);
    void (*set)(ServedValues&, int index, std::byte value);

    // The end is worked out in 64 bits and lies outside the slot: one at 0x0574 with four bytes
    // holds 0x0574 to 0x0577.
    bool Holds(std::int64_t address) const {
        return address >= where.offset && address < std::int64_t{where.offset} + where.size;
    }
};

template <auto Field>
Slot NumberSlot(Address where, Access access) {
    return {where, access,
            [](const ServedValues& values, int index) {
                const auto bits = static_cast<std::uint32_t>(values.*Field);
                // Lowest byte first, whatever the machine's own order: index 1 of 0x19980005 gives
                // 0x00 and index 2 gives 0x98.
                return static_cast<std::byte>((bits >> (8 * index)) & 0xFF);
            },
            [](ServedValues& values, int index, std::byte value) {
                auto bits = static_cast<std::uint32_t>(values.*Field);
                // Clears the one byte before the new one is put in, so that a number written byte
                // by byte keeps its other bytes meanwhile.
                bits &= ~(0xFFu << (8 * index));
                bits |= std::to_integer<std::uint32_t>(value) << (8 * index);
                values.*Field = static_cast<std::remove_reference_t<decltype(values.*Field)>>(bits);
            }};
}

template <auto Field>
Slot TextSlot(Address where) {
    return {where, Access::ReadWrite,
            [](const ServedValues& values, int index) {
                return static_cast<std::byte>((values.*Field)[std::size_t(index)]);
            },
            [](ServedValues& values, int index, std::byte value) {
                (values.*Field)[std::size_t(index)] = static_cast<char>(value);
            }};
}

const std::array<Slot, 12>& Slots() {
    static const std::array<Slot, 12> slots{
        NumberSlot<&ServedValues::trueAirspeed>(kTrueAirspeedAt, Access::ReadWrite),
        NumberSlot<&ServedValues::indicatedAirspeed>(kIndicatedAirspeedAt, Access::ReadWrite),
        NumberSlot<&ServedValues::altitudeMetres>(kAltitudeAt, Access::ReadWrite),
        TextSlot<&ServedValues::dme1Distance>(kDme1DistanceAt),
        TextSlot<&ServedValues::dme1Speed>(kDme1SpeedAt),
        TextSlot<&ServedValues::dme2Distance>(kDme2DistanceAt),
        TextSlot<&ServedValues::dme2Speed>(kDme2SpeedAt),
        NumberSlot<&ServedValues::moduleVersion>(kModuleVersionAt, Access::Read),
        NumberSlot<&ServedValues::simVersion>(kSimVersionAt, Access::Read),
        NumberSlot<&ServedValues::clientVersion>(kClientVersionAt, Access::Write),
        NumberSlot<&ServedValues::groundSpeed>(kGroundSpeedAt, Access::ReadWrite),
        NumberSlot<&ServedValues::verticalSpeed>(kVerticalSpeedAt, Access::ReadWrite),
    };
    return slots;
}

// Passing over slots with the unwanted access is what settles the overlap at 0x330A, where two
// slots hold the same address.
const Slot* FindSlot(std::int64_t address, Access unwanted) {
    for (const Slot& slot : Slots())
        if (slot.access != unwanted && slot.Holds(address))
            return &slot;
    return nullptr;
}

// Read-only slots are found too, so SetNumber can change the versions although SetByte cannot.
const Slot* SlotAt(std::int32_t offset) {
    for (const Slot& slot : Slots())
        if (slot.where.offset == offset && slot.access != Access::Write)
            return &slot;
    return nullptr;
}

} // namespace

std::byte ServedMemory::Byte(std::int64_t address) const {
    // A read at 0x330A skips the client's word and lands in the simulator version at index 2,
    // which is 0xDE for 0xFADE0006.
    const Slot* slot = FindSlot(address, Access::Write);
    return slot ? slot->get(values_, int(address - slot->where.offset)) : std::byte{0};
}

void ServedMemory::SetByte(std::int64_t address, std::byte value) {
    // The write-only slot overlaps a read-only one: look for a slot that takes writes.
    for (const Slot& slot : Slots())
        if (slot.access != Access::Read && slot.Holds(address)) {
            // An address that no writable slot holds never gets here, and its write is dropped.
            slot.set(values_, int(address - slot.where.offset), value);
            return;
        }
}

bool ServedMemory::SetNumber(std::int32_t offset, std::uint32_t number) {
    const Slot* slot = SlotAt(offset);
    if (!slot)
        return false;
    // A number has four bytes; a wider value (a 5-byte text) gets zeros past them.
    for (int i = 0; i < slot->where.size; ++i)
        slot->set(values_, i, static_cast<std::byte>(i < 4 ? (number >> (8 * i)) & 0xFF : 0));
    return true;
}

bool ServedMemory::SetText(std::int32_t offset, std::string_view text) {
    const Slot* slot = SlotAt(offset);
    if (!slot)
        return false;
    // A text of five characters fills a DME field with no terminating zero, so readers must go by
    // the field's size.
    for (int i = 0; i < slot->where.size; ++i)
        slot->set(values_, i,
                  static_cast<std::byte>(std::size_t(i) < text.size() ? text[std::size_t(i)] : 0));
    return true;
}

} // namespace tarnwick::standin
