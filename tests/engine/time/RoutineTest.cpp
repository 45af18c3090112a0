/*
 * Checks the coroutines, delayed calls and main-thread queue of the engine by stepping frames of a
 * fixed 0.1 seconds and comparing what ran with the expected order. Routines and delayed calls
 * belong to a host component, so its deactivation or destruction ends its routines, while queued
 * work is tied to an owner only when one is passed. Steps are recorded in a list or a counter,
 * which shows both the order and the frame in which they ran. Failures are caught through a log
 * capture, which has to exist before the failing step runs.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/MainThreadQueue.h"
#include "support/LogCapture.h"

namespace {

// Adds nothing of its own, so the tests exercise just what a component inherits.
struct Host : engine::Component {};

class Routines : public testing_support::EngineTest {
protected:
    Routines() : EngineTest(0.1f) {}
    // The base class is constructed before this member, so the fixture's set-up is done when the
    // object is created.
    Host& host = engine::CreateGameObject("Host").AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(Routines, FirstStepRunsInsideStartAndFrameWaitsResumeNextFrame) {
    // The lambda stays in a named local because its coroutine reaches the captured pointer through
    // the lambda object, which must live until the last resume.
    auto routine = [this]() -> engine::Routine {
        log.push_back("step0");
        co_await engine::NextFrame{};
        log.push_back("step1");
        co_await engine::NextFrame{};
        log.push_back("step2");
    };
    auto handle = host.StartCoroutine(routine());
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    Tick();
    EXPECT_EQ(log.back(), "step1");
    EXPECT_FALSE(handle.IsDone());
    Tick();
    EXPECT_EQ(log.back(), "step2");
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Routines, ScaledWaitsStretchWithTheTimeScaleAndRealtimeWaitsDoNot) {
    bool scaledDone = false, realDone = false;
    auto scaled = [&]() -> engine::Routine {
        co_await engine::WaitForSeconds{0.5f};
        scaledDone = true;
    };
    auto real = [&]() -> engine::Routine {
        co_await engine::WaitForSecondsRealtime{0.5f};
        realDone = true;
    };
    engine::Time::SetTimeScale(0.0f);
    host.StartCoroutine(scaled());
    host.StartCoroutine(real());
    // Five frames of 0.1 s make up the 0.5 s of real time, while game time stands still at scale
    // 0.
    Tick(5);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    engine::Time::SetTimeScale(0.5f); // 0.05 s of game time a frame
    // Nine frames give 9 * 0.05 = 0.45 s, just short of the wait; the tenth reaches 0.5 s.
    Tick(9);
    EXPECT_FALSE(scaledDone);
    Tick(1);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Routines, NestedRoutinesAreWaitedForAndAFinishedChildLetsTheParentGoOn) {
    auto child = [this](int frames) -> engine::Routine {
        log.push_back("child");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        log.push_back("child done");
    };
    auto parent = [&]() -> engine::Routine {
        co_await child(0); // ends in its first step: no frame lost
        log.push_back("after instant child");
        co_await child(2);
        log.push_back("after child");
    };
    host.StartCoroutine(parent());
    // All of this ran inside StartCoroutine: the first child never waits, so the parent goes
    // straight on to the second child's first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "after instant child", "child"}));
    Tick();
    EXPECT_EQ(log.size(), 4u);
    Tick();
    EXPECT_EQ(log.back(), "after child") << "the parent resumes in the frame its child ends";
}

TEST_F(Routines, AFailingRoutineIsLoggedAndItsWaiterGoesOn) {
    testing_support::LogCapture capture;
    auto failing = []() -> engine::Routine {
        // The wait moves the throw out of StartCoroutine and into the Tick below.
        co_await engine::NextFrame{};
        throw std::runtime_error("disk gone");
    };
    auto parent = [&]() -> engine::Routine {
        // The child's exception is not thrown on into the parent; the wait simply ends.
        co_await failing();
        log.push_back("went on");
    };
    host.StartCoroutine(parent());
    Tick();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Routine failed: disk gone"));
    EXPECT_EQ(log, (std::vector<std::string>{"went on"}));
}

TEST_F(Routines, RoutinesStopWithDeactivationAndDieWithTheirComponent) {
    int steps = 0;
    auto counting = [&]() -> engine::Routine {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    };
    auto handle = host.StartCoroutine(counting());
    Tick(2);
    // One step ran at the start and one in each of the two frames.
    EXPECT_EQ(steps, 3);
    // Deactivation ends the routine for good rather than pausing it, so the handle is done at
    // once.
    host.GetGameObject().SetActive(false);
    EXPECT_TRUE(handle.IsDone());
    Tick(2);
    EXPECT_EQ(steps, 3);

    testing_support::LogCapture capture;
    EXPECT_TRUE(host.StartCoroutine(counting()).IsDone()) << "nothing starts on an inactive object";
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "StartCoroutine"));

    host.GetGameObject().SetActive(true);
    // The refused start above ran no step, so the count goes from 3 to 4 here and to 5 in the
    // first frame after the destroy call.
    handle = host.StartCoroutine(counting());
    engine::Destroy(host.GetGameObject());
    Tick(3);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(steps, 5) << "one more step in the frame of the destroy, none after";
}

TEST_F(Routines, ARoutineMayDestroyItsOwnObjectWhileItRuns) {
    auto selfDestruct = [this]() -> engine::Routine {
        co_await engine::NextFrame{};
        // The running step still goes on to its next wait; the routine is then dropped there and
        // not resumed.
        engine::Destroy(host.GetGameObject());
        co_await engine::NextFrame{};
        log.push_back("never");
    };
    host.StartCoroutine(selfDestruct());
    Tick(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(Routines, DelayedCallsFireOnceAfterTheirDelayAndCanBeCancelled) {
    int fired = 0;
    host.Invoke("Quit", 0.25f, [&] { ++fired; });
    // Adds 10 rather than 1, so that a cancelled call which still fired would stand out in the
    // count.
    host.Invoke("Other", 0.0f, [&] { fired += 10; });
    EXPECT_EQ(fired, 0) << "a delay of 0 still waits for the frame loop";
    host.CancelInvoke("Other");
    // Two frames make 0.2 s, less than the delay of 0.25; the third brings 0.3 and fires the call.
    Tick(2);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(host.IsInvoking("Quit"));
    Tick(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host.IsInvoking("Quit"));
    Tick(5);
    EXPECT_EQ(fired, 1);
}

// Suites whose name ends in "Threads" cross threads; scripts/test runs them under ThreadSanitizer.
class RoutinesThreads : public Routines {};

TEST_F(RoutinesThreads, MainThreadQueueRunsWorkPostedBeforeThePhaseAndNeverInline) {
    std::vector<int> ran;
    std::thread worker([&] { engine::MainThreadQueue::Post([&] { ran.push_back(1); }); });
    // Joining first fixes the order of the queue: the worker's item lies ahead of the one posted
    // next. The list needs no lock, as the worker only posts and the items run in Tick.
    worker.join();
    engine::MainThreadQueue::Post([&] {
        ran.push_back(2);
        engine::MainThreadQueue::Post([&] { ran.push_back(3); }); // waits a frame
    });
    EXPECT_TRUE(ran.empty());
    Tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(Routines, WorkWithAnOwnerIsSkippedOnceTheOwnerIsGoneAndPlainWorkAlwaysRuns) {
    auto& window = engine::CreateGameObject("Window").AddComponent<Host>();
    std::vector<std::string> ran;
    // A sign-in result for the window, taken on the main thread and posted from a worker.
    const auto windowToken = window.Token();
    std::thread worker([&] {
        engine::MainThreadQueue::Post(windowToken, [&] { ran.push_back("window refresh"); });
        engine::MainThreadQueue::Post([&] { ran.push_back("reward granted"); });
    });
    worker.join();
    engine::MainThreadQueue::Post(host, [&] { ran.push_back("host alive"); });
    engine::Destroy(window.GetGameObject());
    Tick(); // the window is freed at the end of this frame, after the queue ran
    EXPECT_EQ(ran, (std::vector<std::string>{"window refresh", "reward granted", "host alive"}));

    ran.clear();
    // The token may still be used after the window is freed, which the reference to the window may
    // not; the queue finds the owner gone and skips the work.
    engine::MainThreadQueue::Post(windowToken, [&] { ran.push_back("window refresh"); });
    engine::MainThreadQueue::Post([&] { ran.push_back("reward granted"); });
    Tick();
    EXPECT_EQ(ran, std::vector<std::string>{"reward granted"}) << "the window is gone, the reward is not";
}

TEST_F(Routines, WorkThatThrowsAnythingIsLoggedAndTheRestRuns) {
    std::vector<int> ran;
    // An int, a string literal and a double are thrown in this test, none derived from
    // std::exception, so a handler for that type alone would miss them.
    engine::MainThreadQueue::Post([] { throw 42; });
    engine::MainThreadQueue::Post([&] { ran.push_back(1); });
    host.Invoke("Odd", 0.0f, [] { throw "text"; });
    host.Invoke("Next", 0.0f, [&] { ran.push_back(2); });
    host.StartCoroutine([](std::vector<int>& out) -> engine::Routine {
        // The throwing condition is logged and ends the wait, so the routine goes on and records
        // its 3.
        co_await engine::WaitUntil{[]() -> bool { throw 1.5; }};
        out.push_back(3);
    }(ran));
    testing_support::LogCapture capture;
    EXPECT_NO_THROW(Tick());
    // The order is that of the frame's phases, not of the calls above: routines, then delayed
    // calls, then the queue.
    EXPECT_EQ(ran, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3u);
}

// The safe form of a routine made by a lambda: no captures, everything it needs passed as
// parameters, which the routine's frame keeps by value.
TEST_F(Routines, ALambdaRoutineThatTakesItsStateAsParametersOutlivesTheLambda) {
    std::vector<std::string> seen;
    // The lambda is a temporary, gone after this statement. The word and the count live in the
    // routine's frame, but the list is a reference, so it has to outlive the routine.
    host.StartCoroutine([](std::vector<std::string>& out, std::string word, int times) -> engine::Routine {
        for (int i = 0; i < times; ++i) {
            co_await engine::NextFrame{};
            out.push_back(word);
        }
    }(seen, std::string(64, 'w'), 2));
    // Two frames append the word twice; the third shows that nothing follows.
    Tick(3);
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(64, 'w'), std::string(64, 'w')}));
}

} // namespace
