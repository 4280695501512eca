// Move-only owners of the kernel objects the link and the stand-in module take: a handle, a
// mapped view and a global atom, each released exactly once.
#pragma once

#include <windows.h>

#include <utility>

namespace tarnwick {

template <typename Value, auto Invalid, auto Free>
class UniqueWin {
public:
    UniqueWin() = default;
    explicit UniqueWin(Value value) : value_(value) {}
    UniqueWin(const UniqueWin&) = delete;
    UniqueWin& operator=(const UniqueWin&) = delete;
    UniqueWin(UniqueWin&& other) noexcept : value_(std::exchange(other.value_, Invalid)) {}
    UniqueWin& operator=(UniqueWin&& other) noexcept {
        if (this != &other) {
            Reset();
            value_ = std::exchange(other.value_, Invalid);
        }
        return *this;
    }
    ~UniqueWin() { Reset(); }

    Value Get() const { return value_; }
    explicit operator bool() const { return value_ != Invalid; }
    Value Release() { return std::exchange(value_, Invalid); }
    void Reset() {
        if (value_ != Invalid)
            Free(std::exchange(value_, Invalid));
    }

private:
    Value value_ = Invalid;
};

inline void CloseWinHandle(HANDLE handle) {
    ::CloseHandle(handle);
}
inline void UnmapWinView(void* view) {
    ::UnmapViewOfFile(view);
}
inline void DeleteWinAtom(ATOM atom) {
    ::GlobalDeleteAtom(atom);
}

// For handles whose failure value is NULL (mappings, processes, threads, pipes).
using UniqueHandle = UniqueWin<HANDLE, nullptr, CloseWinHandle>;
using UniqueView = UniqueWin<void*, nullptr, UnmapWinView>;
using UniqueGlobalAtom = UniqueWin<ATOM, ATOM{0}, DeleteWinAtom>;

} // namespace tarnwick
