// The one thread that owns the simulator link: the window hands it work and gets back, in
// order, what to do with the outcome and the texts the readers would have shown meanwhile. The
// window's thread never waits on the module.
#pragma once

#include "base/platform_thread.h"
#include "simlink/cancellable_port.h"
#include "simlink/fs_functions.h"
#include "simlink/reply_token.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tarnwick {

class LinkWorker {
public:
    // Work for the link's thread: reads through the readers it is given.
    using Work = std::function<void(FSFunctions& sim)>;
    // What the window does with the work's outcome, on its own thread.
    using Then = std::function<void()>;

    struct Finished {
        // Carries out `then` while its receiver is there: the receiver may go while it carries
        // out the replies taken before this one.
        void Reply() const {
            if (replyTo.Live())
                then();
        }
        ReplyToken::Watch replyTo;
        Then then;
        // The message boxes the readers asked for, in their order, to be shown now.
        std::vector<std::wstring> boxes;
    };

    // `wake` is called on the link's thread each time work has finished: the window then takes
    // it with TakeFinished on its own.
    LinkWorker(LinkOsPort& port, AnsiDecoder decode, std::function<void()> wake);
    // Stops: see Stop.
    ~LinkWorker();
    LinkWorker(const LinkWorker&) = delete;
    LinkWorker& operator=(const LinkWorker&) = delete;

    // Queues `work`, to run after everything queued before it; `then` comes back once it has,
    // while `replyTo` is live. A reply whose receiver has revoked its token is dropped with its
    // message boxes; one taken already does not run (Reply) once the token is revoked.
    void Post(Work work, const ReplyToken& replyTo, Then then);
    // Everything finished since the last call whose receiver is still there, oldest first.
    std::vector<Finished> TakeFinished();
    // Work queued or running whose outcome has not been taken yet.
    bool Pending() const;

    // Ends the link's thread: a read under way gives up after the send that is running, work
    // not yet started is dropped, and the link is closed, its atom released. Returns once all of
    // that is done; nothing comes back afterwards.
    void Stop();
    // The same without waiting for it: Stop still has to be called to wait.
    void RequestStop();

private:
    struct Queued {
        Work work;
        ReplyToken::Watch replyTo;
        Then then;
    };
    void Run(AnsiDecoder decode);

    CancellablePort port_;
    std::function<void()> wake_;
    mutable PlatformMutex mutex_;
    PlatformCondition changed_;
    std::deque<Queued> queued_;
    std::vector<Finished> finished_;
    int pending_ = 0; // queued, running, or finished but not yet taken
    bool stopping_ = false;
    PlatformThread thread_;
};

} // namespace tarnwick
