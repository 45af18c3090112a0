#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/sdk/GamesService.h"
#include "engine/sdk/RewardedAds.h"

namespace testing_support {

// The outside services' stand-ins answer at once in tests: no fill delay for ads, no sign-in
// delay for the games service. Call it on a new engine.
inline void AnswerOutsideServicesAtOnce() {
    engine::sdk::AdsScript quick = engine::sdk::AdsSdk::Script();
    quick.FillDelaySeconds = 0.0f;
    engine::sdk::AdsSdk::SetScript(quick);
    engine::sdk::GamesService::SetSignInDelay(0.0f);
}

// A run of its own: a headless platform and an engine on it, with the outside services answering
// at once. Every test of the suite runs inside one (tests/main_env.cpp); fixtures that drive
// frames make their own on top of it.
class TestRun {
public:
    explicit TestRun(float frameTime = 1.0f / 60.0f)
        : Platform(std::make_unique<engine::HeadlessPlatform>(frameTime)),
          Engine(std::make_unique<engine::Engine>(*Platform)) {
        AnswerOutsideServicesAtOnce();
    }
    ~TestRun() {
        Engine.reset();
        Platform.reset();
    }
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

    std::unique_ptr<engine::HeadlessPlatform> Platform;
    std::unique_ptr<engine::Engine> Engine;
};

} // namespace testing_support
