// The texts shown for the link's result codes, and the simulator kinds' names.
#include "simlink/link_result.h"

namespace tarnwick {

// Turns a LinkResult into text by using the enum's number as a position in a table, so the entries
// must stay in the order of the enum's values, and a new code needs its text at the matching
// position. FailureText puts the caller's prefix in front of whatever ResultMessage looks up.
const std::array<std::wstring_view, 16> ResultMessages{
    L"Okay",
    L"Attempt to Open when already Open",
    L"Cannot link to FSUIPC or WideClient (make sure FS is running and FSUIPC.dll is installed)",
    L"Failed to Register common message with Windows",
    L"Failed to create Atom for mapping filename",
    L"Failed to create a file mapping object",
    L"Failed to open a view to the file map",
    L"Incorrect version of FSUIPC, or not FSUIPC",
    L"Sim is not version requested",
    L"Call cannot execute, link not Open",
    L"Call cannot execute: no requests accumulated",
    L"IPC timed out all retries",
    L"IPC sendmessage failed all retries",
    L"IPC request contains bad data",
    L"Maybe running on WideClient, but FS not running on Server, or wrong FSUIPC",
    L"Read or Write request cannot be added, memory for Process is full",
};

const std::array<std::wstring_view, 9> SimKinds{
    L"Any", L"FS98", L"FS2K", L"CFS2", L"CFS1", L"FLY", L"FS2002", L"FSNEXT", L"FSYETANOTHER",
};

std::wstring FailureText(const wchar_t* prefix, LinkResult result) {
    // The view becomes a wstring first, since a raw prefix cannot be added to a string_view.
    return prefix + std::wstring(ResultMessage(result));
}

std::wstring_view ResultMessage(LinkResult result) {
    const auto index = static_cast<std::size_t>(result);
    // BlockFull, 15, reaches the last of the 16 entries; 16 would already give the empty view.
    return index < ResultMessages.size() ? ResultMessages[index] : std::wstring_view{};
}

} // namespace tarnwick
