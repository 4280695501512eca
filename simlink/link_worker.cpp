// The link's thread: one job at a time, in order, with the readers' message boxes collected.
#include "simlink/link_worker.h"

#include <utility>

namespace tarnwick {
namespace {

// Runs jobs one at a time on a single thread, which also creates, uses and closes the readers.
// Post fills queued_, Run carries each job out with the mutex released and puts its reply and
// collected texts in finished_, and TakeFinished empties that. The mutex guards both queues, the
// pending count and the stop flag, which Run checks before and after each job.
class CollectedBoxes : public MessageBoxPort {
public:
    void Show(const std::wstring& text) override { texts.push_back(text); }
    std::vector<std::wstring> texts;
};

} // namespace

LinkWorker::LinkWorker(LinkOsPort& port, AnsiDecoder decode, std::function<void()> wake)
    : port_(port), wake_(std::move(wake)), thread_([this, decode] { Run(decode); }) {}

LinkWorker::~LinkWorker() {
    Stop();
}

void LinkWorker::Post(Work work, const ReplyToken& replyTo, Then then) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        queued_.push_back({std::move(work), replyTo.Watched(), std::move(then)});
        ++pending_;
    }
    changed_.NotifyOne();
}

std::vector<LinkWorker::Finished> LinkWorker::TakeFinished() {
    std::vector<Finished> taken;
    {
        const std::lock_guard lock(mutex_);
        // Counted before the revoked replies are dropped, so they leave the count too: with three
        // finished and one revoked, pending_ falls by 3 while two are returned.
        pending_ -= static_cast<int>(finished_.size());
        taken = std::exchange(finished_, {});
    }
    std::erase_if(taken, [](const Finished& finished) { return !finished.replyTo.Live(); });
    return taken;
}

bool LinkWorker::Pending() const {
    const std::lock_guard lock(mutex_);
    return pending_ > 0;
}

void LinkWorker::RequestStop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    port_.Cancel();
    changed_.NotifyOne();
}

void LinkWorker::Stop() {
    RequestStop();
    thread_.Join();
}

void LinkWorker::Run(AnsiDecoder decode) {
    CollectedBoxes boxes;
    FSFunctions sim(port_, boxes, decode);
    for (;;) {
        Queued job;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested under the lock before sleeping, so a job posted while the
            // last one ran is not missed.
            changed_.Wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (stopping_)
                break;
            job = std::move(queued_.front());
            queued_.pop_front();
        }
        job.work(sim);
        {
            const std::lock_guard lock(mutex_);
            if (stopping_)
                break; // nobody takes it any more
            // The exchange leaves the box list empty, so the next job starts without this one's
            // texts.
            finished_.push_back(
                {std::move(job.replyTo), std::move(job.then), std::exchange(boxes.texts, {})});
        }
        wake_();
    }
    sim.CloseLink(); // the atom goes with the link, on the thread that owns it
}

} // namespace tarnwick
