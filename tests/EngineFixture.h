#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/gui/EventSystem.h"
#include "engine/i18n/Localization.h"
#include "engine/object/Resources.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/GamesService.h"
#include "engine/sdk/RewardedAds.h"
#include "engine/system/Application.h"
#include "services/ServiceSettings.h"

namespace testing_support {

// Empties every static registry of the engine and the game, so that no test sees what the one
// before it left: scene builders and load frames, object templates, tweens, the current event
// system, singleton instances (the application constants among them) and the game-data store
// with its run-time overrides.
inline void ResetStaticRegistries() {
    engine::Application::ResetForTests();
    engine::AudioPackage::ResetForTests();
    engine::Localization::ResetForTests();
    engine::SceneManager::ResetForTests();
    engine::Resources::ClearTemplatesForTests();
    engine::Tween::ResetForTests();
    engine::EventSystem::ResetForTests();
    engine::GameDataStore::ResetForTests();
    game::SingletonSlots::ResetAllForTests();
    // The outside services keep threads and state of their own.
    engine::sdk::AdsSdk::ResetForTests();
    engine::sdk::GamesService::ResetForTests();
    engine::sdk::Analytics::ResetForTests();
    game::ServiceSettings::ResetForTests();
}

// A headless engine with a fixed frame time, fresh for each test.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(float frameTime = 1.0f / 60.0f) {
        ResetStaticRegistries();
        platform = std::make_unique<engine::HeadlessPlatform>(frameTime);
        engineInstance = std::make_unique<engine::Engine>(*platform);
    }
    ~EngineTest() override {
        engineInstance.reset();
        platform.reset();
        ResetStaticRegistries();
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
