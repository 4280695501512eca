// Move-only owners of the kernel objects the stand-in module and the link's tests take: a handle
// and a mapped view, each released exactly once.
#pragma once

#include <windows.h>

#include <utility>

namespace tarnwick {

template <typename Value, auto Invalid, auto Free>
class UniqueKernelObject {
public:
    UniqueKernelObject() = default;
    explicit UniqueKernelObject(Value value) : value_(value) {}
    UniqueKernelObject(const UniqueKernelObject&) = delete;
    UniqueKernelObject& operator=(const UniqueKernelObject&) = delete;
    UniqueKernelObject(UniqueKernelObject&& other) noexcept
        : value_(std::exchange(other.value_, Invalid)) {}
    UniqueKernelObject& operator=(UniqueKernelObject&& other) noexcept {
        if (this != &other) {
            Reset();
            value_ = std::exchange(other.value_, Invalid);
        }
        return *this;
    }
    ~UniqueKernelObject() { Reset(); }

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

// For handles whose failure value is NULL: mappings, processes, threads, pipes.
using UniqueKernelHandle = UniqueKernelObject<HANDLE, nullptr, CloseWinHandle>;
using UniqueMappedView = UniqueKernelObject<void*, nullptr, UnmapWinView>;

} // namespace tarnwick
