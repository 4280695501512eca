// The one move-only owner of anything that must be given back exactly once: a handle, a view, a
// key. What "empty" is and how a value is given back are the owner's traits.
#pragma once

#include <utility>

namespace tarnwick {

// Traits: `Value`, `static Value Empty()`, `static bool IsValid(Value)` and `void Release(Value)`.
// Traits with state (the port a value came from) travel with the value.
template <typename Traits>
class UniqueResource {
public:
    using Value = typename Traits::Value;

    UniqueResource() = default;
    explicit UniqueResource(Value value, Traits traits = Traits())
        : value_(value), traits_(std::move(traits)) {}
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    UniqueResource(UniqueResource&& other) noexcept
        : value_(std::exchange(other.value_, Traits::Empty())), traits_(std::move(other.traits_)) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) {
            Reset();
            value_ = std::exchange(other.value_, Traits::Empty());
            traits_ = std::move(other.traits_);
        }
        return *this;
    }
    ~UniqueResource() { Reset(); }

    Value Get() const { return value_; }
    explicit operator bool() const { return Traits::IsValid(value_); }
    // For a value something else takes over, such as a menu given to its window.
    Value Release() { return std::exchange(value_, Traits::Empty()); }
    void Reset() {
        const Value value = std::exchange(value_, Traits::Empty());
        if (Traits::IsValid(value))
            traits_.Release(value);
    }

private:
    Value value_ = Traits::Empty();
    [[no_unique_address]] Traits traits_{};
};

// Traits for values whose empty state is the value-initialised one (0, nullptr), given back by a
// free function.
template <typename V, auto Free>
struct FreedBy {
    using Value = V;
    static constexpr Value Empty() { return Value{}; }
    static constexpr bool IsValid(Value value) { return value != Value{}; }
    void Release(Value value) const { Free(value); }
};

} // namespace tarnwick
