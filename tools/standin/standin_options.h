// The stand-in module's command line: the values it serves and the ways it can misbehave.
#pragma once

#include "tools/standin/module_facts.h"
#include "tools/standin/served_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::standin {

struct StandinOptions {
    std::string windowClass = kModuleClass;
    bool hidden = false;
    ServedValues values;
    std::uintptr_t reply = 1;
    std::uint32_t stallMs = 0; // before handling each request
    // Only the first this many requests are stalled; 0 stalls every one.
    std::uint32_t stallFirst = 0;
    std::uint32_t requestsSeen = 0;
    // After answering this many requests the window goes, as a module that ends between a
    // client's finding it and its next send; 0 for never.
    std::uint32_t vanishAfter = 0;
    // Fly mode: an aircraft holding the served speeds, the DME 1 distance counting down.
    bool fly = false;
    // After serving, the read record for this simulator offset gets an unknown identifier, or a
    // size that reaches far past the block.
    std::optional<std::int32_t> corruptIdentifierAt;
    std::optional<std::int32_t> corruptSizeAt;
    // Creates and holds the block name of that client process, as another program might.
    std::optional<std::uint32_t> takeBlockOf;

    // Any of the options that make the module fail a client on purpose.
    bool Misbehaves() const {
        return reply != 1 || stallMs != 0 || corruptIdentifierAt || corruptSizeAt || takeBlockOf ||
               vanishAfter != 0;
    }
};

// false with a message in `error` when an argument is not understood.
bool ParseOptions(const std::vector<std::string>& arguments, StandinOptions& options,
                  std::string& error);

extern const char kUsage[];

} // namespace tarnwick::standin
