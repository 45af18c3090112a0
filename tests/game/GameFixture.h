#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/CoreManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/io/TempFolder.h"
#include "engine/math/Random.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/GamesService.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/AnimalForStack.h"
#include "game/GameManager.h"
#include "game/Machine.h"
#include "scenes/GameScenes.h"
#include "support/FakeWallClock.h"

namespace testing_support {

// The whole game on the headless platform: the real start-up, the play scene and its templates,
// a fresh save folder and a wall clock that stands still. Taps are scripted mouse presses.
class GameTest : public EngineTest {
protected:
    GameTest() {
        engine::Application::SetPersistentDataPath(folder.Path());
        engine::Random::Seed(1234);
        game::GameScenes::RegisterAll();
    }
    ~GameTest() override {
        engine::Time::SetTimeScale(1.0f);
        // The run ends before the save folder goes: the services' threads may still write there.
        engineInstance.reset();
    }

    // Runs the start-up into the lobby of the play scene.
    void Boot() {
        engine::SceneManager::LoadScene(game::SceneNames::Loading);
        TickUntil([] {
            auto* core = game::CoreManager::Instance();
            auto* manager = game::GameManager::Instance();
            return core && !core->IsLoadingProcess() && manager && engine::AudioPackage::CurrentPlaylist() == "LobbyBGM";
        });
        Tick(5);
    }

    game::GameManager& Game() { return *game::GameManager::Instance(); }
    game::GameProgressData& Progress() { return game::CoreManager::Instance()->GameProgressData(); }

    // Marks the first-game tutorial as seen, so that a game starts straight into play.
    void SkipTutorial() { Progress().SetCompleteTutorial(1, true); }

    void StartGame() {
        Game().SetAppState(game::AppState::Game);
        WaitForSwing();
    }

    bool IsSwinging() {
        const auto state = Game().GetCraneState();
        return state == game::GameManager::CraneState::MoveLeft || state == game::GameManager::CraneState::MoveRight;
    }

    void WaitForSwing() { TickUntil([&] { return IsSwinging(); }); }

    static glm::vec2 ScreenCentre() {
        return {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f};
    }

    // A press and release of the mouse; the press is read in the next frame.
    void Tap(glm::vec2 position = ScreenCentre()) {
        platform->PressMouse(position);
        Tick();
        platform->ReleaseMouse(position);
        Tick();
    }

    float CraneX() { return Game().AnimalMachine()->GetTransform().Position().x; }
    float TopX() { return Game().GetTopFixedAnimal()->GetTransform().Position().x; }

    // The crane's x after the next frame's move (a press is acted on after it).
    float NextCraneX() {
        const float speed = Game().CraneMoveSpeed() * (1.0f / 60.0f);
        const float x = CraneX();
        return Game().GetCraneState() == game::GameManager::CraneState::MoveLeft ? x - speed : x + speed;
    }

    // Waits until the crane swings over a spot `offset` animal widths beside the top animal
    // (within `tolerance` widths), then taps.
    void DropAt(float offset, float tolerance = 0.3f) {
        WaitForSwing();
        const float width = Game().AnimalSize().x;
        TickUntil([&] {
            if (!IsSwinging()) return false;
            const float next = NextCraneX();
            return std::fabs(next - (TopX() + offset * width)) < tolerance * width &&
                   next > Game().CraneMoveLimitLeft() && next < Game().CraneMoveLimitRight();
        });
        Tap();
    }

    // Drops onto the tower and waits for the landing to be booked.
    void Land() {
        const int before = Game().StackedAnimalCount();
        DropAt(0.0f);
        TickUntil([&] { return Game().StackedAnimalCount() == before + 1; });
    }

    // Drops well beside the tower and waits for the game over.
    void Miss() {
        WaitForSwing();
        const float width = Game().AnimalSize().x;
        TickUntil([&] { return IsSwinging() && std::fabs(NextCraneX() - TopX()) > 1.4f * width; });
        Tap();
        TickUntil([&] { return Game().GameState() == game::GameState::GameOver; });
    }

    std::vector<std::string> SoundsPlayed() { return engine::AudioPackage::PlayedSounds(); }

    TempFolder folder;
    testing_support::FakeWallClock clock;
};

} // namespace testing_support
