// A function of a system DLL that most starts never call, loaded from System32 at its first call
// and kept for the process: linked as an import, the DLL would be loaded at every start, and
// under Wine the cryptography DLLs alone cost a start a third of its working set.
#pragma once

#include <windows.h>

namespace tarnwick {

// The function, or nullptr when the DLL or the function is not there.
template <typename Function>
Function* SystemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = GetModuleHandleW(dll);
    if (module == nullptr)
        module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr)
        return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace tarnwick
