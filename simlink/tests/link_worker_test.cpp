// The hand-over between the window's thread and the link's: work runs in the order it was
// posted, its outcome and its message boxes come back in that order, nothing comes back to a
// receiver that has gone, and a stop during a read gives up after the send that is running and
// releases the link.
#include "simlink/link_worker.h"

#include "testing/module_facts.h"
#include "testing/scripted_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick {
namespace {

using Texts = std::vector<std::wstring>;

// Far longer than any of these hand-overs takes, so that only a fault reaches it: then the test
// fails instead of hanging.
constexpr auto kGenerousWait = std::chrono::seconds(20);

// The window's side: woken by the link's thread, it takes what has finished and carries it out.
struct Window {
    Window() : worker(port, &Latin1Text, [this] { Wake(); }) {}

    void Wake() {
        const std::lock_guard lock(mutex);
        ++wakes;
        woken.notify_one();
    }
    // Waits until nothing is pending, carrying out each outcome and noting its boxes; false when
    // the link's thread has not finished within the bound.
    [[nodiscard]] bool RunUntilIdle() {
        const auto deadline = std::chrono::steady_clock::now() + kGenerousWait;
        while (worker.Pending()) {
            {
                std::unique_lock lock(mutex);
                if (!woken.wait_until(lock, deadline, [this] { return wakes > 0; }))
                    return false;
                wakes = 0;
            }
            for (LinkWorker::Finished& finished : worker.TakeFinished()) {
                finished.Reply();
                boxes.insert(boxes.end(), finished.boxes.begin(), finished.boxes.end());
            }
        }
        return true;
    }
    // What has finished once the link's thread has woken this side; empty when it has not
    // within the bound.
    std::vector<LinkWorker::Finished> TakeWhenWoken() {
        {
            std::unique_lock lock(mutex);
            if (!woken.wait_for(lock, kGenerousWait, [this] { return wakes > 0; }))
                return {};
            wakes = 0;
        }
        return worker.TakeFinished();
    }
    // A read of the altitude whose value, once back on this side, is noted.
    void PostAltitudeRead(int tag) {
        auto value = std::make_shared<std::int32_t>(0);
        worker.Post(
            [value](FSFunctions& sim) {
                *value = sim.ReadSimLong(facts::kAltitude.offset, facts::kAltitude.size);
            },
            replies,
            [this, value, tag] {
                outcomes.push_back({tag, *value});
            });
    }

    // Everything the link's thread touches comes before the worker, so that it is still there
    // while the worker is destroyed and its thread ends. Until then the thread alone touches the
    // port.
    ScriptedPort port;
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    LinkWorker worker;
    // The window's thread's own.
    ReplyToken replies;
    std::vector<std::pair<int, std::int32_t>> outcomes;
    Texts boxes;
};

TEST(LinkWorker, RunsWorkInTheOrderItWasPostedAndHandsBackEachOutcome) {
    Window window;
    window.port.memory.SetU32(facts::kAltitude.offset, 3048);
    window.PostAltitudeRead(1);
    window.PostAltitudeRead(2);
    window.PostAltitudeRead(3);

    ASSERT_TRUE(window.RunUntilIdle());

    EXPECT_EQ(window.outcomes,
              (std::vector<std::pair<int, std::int32_t>>{{1, 3048}, {2, 3048}, {3, 3048}}));
    EXPECT_EQ(window.boxes, Texts{});
    window.worker.Stop();
    EXPECT_EQ(window.port.sends, 6) << "each read connects afresh: two batches each";
    EXPECT_TRUE(window.port.HoldsNothing()) << "stopping closed the last read's link";
}

// The readers' boxes are not shown on the link's thread: they come back with the outcome.
TEST(LinkWorker, HandsBackTheBoxesOfAFailedReadInTheirOrder) {
    Window window;
    window.port.windows.clear();
    window.PostAltitudeRead(1);

    ASSERT_TRUE(window.RunUntilIdle());

    EXPECT_EQ(window.outcomes, (std::vector<std::pair<int, std::int32_t>>{{1, 0}}));
    EXPECT_EQ(window.boxes,
              (Texts{L"Can't connect to Flight Simulator: Cannot link to FSUIPC or WideClient "
                     L"(make sure FS is running and FSUIPC.dll is installed)",
                     L"Reading: Call cannot execute, link not Open"}));
}

// A module that hangs on the read's batch: its send (the second) waits until the test lets it
// go. What the hanging send waits on is shared with the port's script, so that it is there for as
// long as the worker may send; a test that fails early lets the send go as the module goes, and a
// send is never held past the bound.
class HangingModule {
public:
    explicit HangingModule(ScriptedPort& port) {
        entered_ = gates_->entered.get_future();
        port.answer = [gates = gates_](int send) {
            if (send != 2)
                return SendOutcome::Answer();
            gates->entered.set_value();
            gates->released.wait_for(kGenerousWait);
            return SendOutcome::Timeout();
        };
    }
    ~HangingModule() { Release(); }
    HangingModule(const HangingModule&) = delete;
    HangingModule& operator=(const HangingModule&) = delete;

    // Whether the link's thread has come to the hanging send within the bound.
    [[nodiscard]] bool Entered() {
        return entered_.wait_for(kGenerousWait) == std::future_status::ready;
    }
    // The hanging send times out.
    void Release() {
        if (!released_)
            gates_->release.set_value();
        released_ = true;
    }

private:
    struct Gates {
        std::promise<void> entered;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
    };
    std::shared_ptr<Gates> gates_ = std::make_shared<Gates>();
    std::future<void> entered_;
    bool released_ = false;
};

TEST(LinkWorker, AStopDuringAReadGivesUpAfterTheRunningSendAndReleasesTheLink) {
    Window window;
    HangingModule module(window.port);
    window.PostAltitudeRead(1);
    ASSERT_TRUE(module.Entered()) << "the link opened and sent the read's batch";

    window.worker.RequestStop();
    module.Release();
    window.worker.Stop();

    EXPECT_EQ(window.port.sends, 2) << "no retry once stopping";
    EXPECT_EQ(window.port.sleeps, 1) << "the version exchange's own, and no retry's";
    EXPECT_TRUE(window.port.HoldsNothing()) << "the link is closed, its atom released";
    EXPECT_TRUE(window.worker.TakeFinished().empty()) << "nothing comes back after a stop";
}

TEST(LinkWorker, WorkPostedWhileARunningReadWaitsItsTurn) {
    Window window;
    window.port.memory.SetU32(facts::kAltitude.offset, 100);
    HangingModule module(window.port);
    window.PostAltitudeRead(1);
    ASSERT_TRUE(module.Entered()) << "the link opened and sent the read's batch";
    window.PostAltitudeRead(2); // a second press while the first read waits on the module
    EXPECT_TRUE(window.worker.Pending());

    module.Release();
    ASSERT_TRUE(window.RunUntilIdle());

    // The first read's batch was answered on its first retry; the second read came after it.
    ASSERT_EQ(window.outcomes.size(), 2u);
    EXPECT_EQ(window.outcomes[0].first, 1);
    EXPECT_EQ(window.outcomes[1], (std::pair<int, std::int32_t>{2, 100}));
    EXPECT_EQ(window.port.sends, 1 + 2 + 2) << "the first read's batch answered its first retry";
}

// A receiver goes while its read waits on the link's thread: the read ends there, and neither
// its reply nor its message boxes come back; the replies to a receiver still there do.
TEST(LinkWorker, NothingComesBackToAReceiverThatWentWhileItsReadWasOut) {
    Window window;
    window.port.windows.clear(); // every read fails, each with the same two boxes
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto gone = std::make_unique<ReplyToken>();
    bool goneReplied = false;
    window.worker.Post(
        [released](FSFunctions& sim) {
            released.wait_for(kGenerousWait);
            sim.ReadSimLong(facts::kAltitude.offset, facts::kAltitude.size);
        },
        *gone, [&goneReplied] { goneReplied = true; });
    window.PostAltitudeRead(2);
    gone.reset(); // revoked as it goes
    release.set_value();

    ASSERT_TRUE(window.RunUntilIdle());

    EXPECT_FALSE(goneReplied);
    EXPECT_EQ(window.outcomes, (std::vector<std::pair<int, std::int32_t>>{{2, 0}}));
    EXPECT_EQ(window.boxes,
              (Texts{L"Can't connect to Flight Simulator: Cannot link to FSUIPC or WideClient "
                     L"(make sure FS is running and FSUIPC.dll is installed)",
                     L"Reading: Call cannot execute, link not Open"}))
        << "the second read's two boxes, and none of the first's";
    EXPECT_FALSE(window.worker.Pending()) << "a dropped reply is not waited for";
}

// The receiver takes several replies at once and goes while carrying out the first: the rest,
// taken already, do not run.
TEST(LinkWorker, AReplyTakenBeforeItsReceiverWentDoesNotRun) {
    Window window;
    bool replied = false;
    window.worker.Post([](FSFunctions&) {}, window.replies, [&replied] { replied = true; });
    std::vector<LinkWorker::Finished> taken = window.TakeWhenWoken();
    ASSERT_EQ(taken.size(), 1u) << "the work finished within the bound";

    window.replies.Revoke();
    taken[0].Reply();

    EXPECT_FALSE(replied);
}

TEST(LinkWorker, NothingIsTakenAfterAStop) {
    Window window;
    window.worker.Stop();
    window.PostAltitudeRead(1);
    EXPECT_FALSE(window.worker.Pending());
    EXPECT_EQ(window.port.sends, 0);
}

} // namespace
} // namespace tarnwick
