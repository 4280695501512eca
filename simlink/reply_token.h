// A receiver's claim on the replies to the work it hands off: the receiver revokes it as it goes,
// and from then on none of those replies runs, however far its work had got.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace tarnwick {

class ReplyToken {
public:
    // What a reply holds of its receiver: whether it is still there, and nothing that keeps it.
    class Watch {
    public:
        // Watches no receiver: never live.
        Watch() = default;
        bool Live() const { return live_ && live_->load(); }

    private:
        friend ReplyToken;
        explicit Watch(std::shared_ptr<const std::atomic<bool>> live) : live_(std::move(live)) {}
        std::shared_ptr<const std::atomic<bool>> live_;
    };

    ReplyToken() = default;
    // A receiver that goes without revoking first still revokes.
    ~ReplyToken() { Revoke(); }
    ReplyToken(const ReplyToken&) = delete;
    ReplyToken& operator=(const ReplyToken&) = delete;

    Watch Watched() const { return Watch(live_); }
    // For good: a receiver that is going does not come back.
    void Revoke() { live_->store(false); }
    bool Live() const { return live_->load(); }

private:
    // Not make_shared: without RTTI it brings the C++ runtime's thread-safe statics and with them
    // the pthreads emulation, some 25 KB of the shipped exe.
    std::shared_ptr<std::atomic<bool>> live_{new std::atomic<bool>(true)};
};

} // namespace tarnwick
