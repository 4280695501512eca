// The hand-over between the window's thread and the link's: work runs in the order it was
// posted, its outcome and its message boxes come back in that order, and a stop during a read
// gives up after the send that is running and releases the link.
#include "simlink/link_worker.h"

#include "simlink/link_contract.h"
#include "testing/scripted_port.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick {
namespace {

using Texts = std::vector<std::wstring>;

// The window's side: woken by the link's thread, it takes what has finished and carries it out.
struct Window {
    Window() : worker(port, &Latin1Text, [this] { Wake(); }) {}

    void Wake() {
        const std::lock_guard lock(mutex);
        ++wakes;
        woken.notify_one();
    }
    // Waits until nothing is pending, carrying out each outcome and noting its boxes.
    void RunUntilIdle() {
        while (worker.Pending()) {
            {
                std::unique_lock lock(mutex);
                woken.wait(lock, [this] { return wakes > 0; });
                wakes = 0;
            }
            for (LinkWorker::Finished& finished : worker.TakeFinished()) {
                finished.then();
                boxes.insert(boxes.end(), finished.boxes.begin(), finished.boxes.end());
            }
        }
    }
    // A read of the altitude whose value, once back on this side, is noted.
    void PostAltitudeRead(int tag) {
        auto value = std::make_shared<std::int32_t>(0);
        worker.Post([value](FSFunctions& sim) { *value = sim.ReadSimLong(0x0574, 4); },
                    [this, value, tag] {
                        outcomes.push_back({tag, *value});
                    });
    }

    ScriptedPort port; // the link's thread alone touches it until the worker has stopped
    LinkWorker worker;
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    std::vector<std::pair<int, std::int32_t>> outcomes;
    Texts boxes;
};

TEST(LinkWorker, RunsWorkInTheOrderItWasPostedAndHandsBackEachOutcome) {
    Window window;
    window.port.memory.SetU32(link::kAltitude.offset, 3048);
    window.PostAltitudeRead(1);
    window.PostAltitudeRead(2);
    window.PostAltitudeRead(3);

    window.RunUntilIdle();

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

    window.RunUntilIdle();

    EXPECT_EQ(window.outcomes, (std::vector<std::pair<int, std::int32_t>>{{1, 0}}));
    EXPECT_EQ(window.boxes,
              (Texts{L"Can't connect to Flight Simulator: Cannot link to FSUIPC or WideClient "
                     L"(make sure FS is running and FSUIPC.dll is installed)",
                     L"Reading: Call cannot execute, link not Open"}));
}

// A module that hangs on the read's batch: the first send waits until the test lets it go.
struct HangingModule {
    explicit HangingModule(ScriptedPort& port) {
        port.answer = [this](int send) {
            if (send != 2)
                return SendOutcome::Answer();
            entered.set_value();
            release.get_future().wait();
            return SendOutcome::Timeout();
        };
    }
    std::promise<void> entered;
    std::promise<void> release;
};

TEST(LinkWorker, AStopDuringAReadGivesUpAfterTheRunningSendAndReleasesTheLink) {
    Window window;
    HangingModule module(window.port);
    window.PostAltitudeRead(1);
    module.entered.get_future().wait();

    window.worker.RequestStop();
    module.release.set_value(); // the running send times out
    window.worker.Stop();

    EXPECT_EQ(window.port.sends, 2) << "no retry once stopping";
    EXPECT_EQ(window.port.sleeps, 1) << "the version exchange's own, and no retry's";
    EXPECT_TRUE(window.port.HoldsNothing()) << "the link is closed, its atom released";
    EXPECT_TRUE(window.worker.TakeFinished().empty()) << "nothing comes back after a stop";
}

TEST(LinkWorker, WorkPostedWhileARunningReadWaitsItsTurn) {
    Window window;
    window.port.memory.SetU32(link::kAltitude.offset, 100);
    HangingModule module(window.port);
    window.PostAltitudeRead(1);
    module.entered.get_future().wait();
    window.PostAltitudeRead(2); // a second press while the first read waits on the module
    EXPECT_TRUE(window.worker.Pending());

    module.release.set_value();
    window.RunUntilIdle();

    // The first read's batch failed after its retries; the second read came after it.
    ASSERT_EQ(window.outcomes.size(), 2u);
    EXPECT_EQ(window.outcomes[0].first, 1);
    EXPECT_EQ(window.outcomes[1], (std::pair<int, std::int32_t>{2, 100}));
    EXPECT_EQ(window.port.sends, 1 + 2 + 2) << "the first read's batch answered its first retry";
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
