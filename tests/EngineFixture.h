#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/TestRun.h"

namespace testing_support {

// A headless engine with a fixed frame time, fresh for each test: it starts a clean run of the
// engine's services and frees them when the test ends.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(float frameTime = 1.0f / 60.0f) {
        platform = std::make_unique<engine::HeadlessPlatform>(frameTime);
        StartEngine();
    }
    ~EngineTest() override {
        engineInstance.reset();
        platform.reset();
    }

    // Ends the run and starts a new one on the same platform: every service starts afresh and
    // every object of the old run is gone.
    void RestartEngine() {
        engineInstance.reset();
        StartEngine();
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engineInstance->Tick();
    }

    // Ticks until the condition holds; a watchdog fails the test instead of hanging.
    template <typename Condition>
    bool TickUntil(Condition condition, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engineInstance->Tick();
        }
        ADD_FAILURE() << "watchdog: condition not reached in " << maxFrames << " frames";
        return false;
    }

    std::unique_ptr<engine::HeadlessPlatform> platform;
    std::unique_ptr<engine::Engine> engineInstance;

private:
    void StartEngine() {
        engineInstance = std::make_unique<engine::Engine>(*platform);
        AnswerOutsideServicesAtOnce();
    }
};

} // namespace testing_support
