#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/system/Application.h"
#include "engine/audio/AudioPackage.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/GamesService.h"
#include "engine/sdk/RewardedAds.h"

namespace testing_support {

// A headless engine with a fixed frame time, fresh for each test.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(float frameTime = 1.0f / 60.0f) {
        engine::Application::ResetForTests();
        engine::AudioPackage::ResetForTests();
        engine::Localization::ResetForTests();
        ResetServices();
        platform = std::make_unique<engine::HeadlessPlatform>(frameTime);
        engineInstance = std::make_unique<engine::Engine>(*platform);
    }
    ~EngineTest() override {
        engineInstance.reset();
        platform.reset();
        ResetServices();
    }

    // The outside services keep threads and state of their own; each test starts them anew.
    static void ResetServices() {
        engine::sdk::AdsSdk::ResetForTests();
        engine::sdk::GamesService::ResetForTests();
        engine::sdk::Analytics::ResetForTests();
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
};

} // namespace testing_support
