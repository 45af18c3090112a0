#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "WindowGameSteps.h"
#include "TestWindowSettings.h"

#include "core/CoreManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/gui/Button.h"
#include "engine/gui/RectTransform.h"
#include "engine/io/TempFolder.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Painter.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "game/GameManager.h"
#include "game/Machine.h"
#include "devtools/PanelTest.h"
#include "engine/sdk/GamesService.h"
#include "engine/sdk/LeaderboardScreen.h"
#include "engine/sdk/RewardedAds.h"
#include "engine/sdk/SystemScreen.h"
#include "scenes/GameScenes.h"
#include "scenes/framework/TestPageScene.h"
#include "ui/CommonWindowManager.h"
#include "ui/GuiInitialLoading.h"
#include "ui/GuiManager.h"
#include "ui/PanelGameMain.h"
#include "ui/PanelLobbyMain.h"
#include "ui/WindowHeart.h"
#include "ui/WindowMoreGames.h"
#include "ui/WindowNewRecord.h"
#include "ui/WindowPause.h"
#include "ui/WindowResult.h"
#include "ui/WindowTutorial.h"

namespace {

using game::AppState;

struct Road {
    int Width;
    int Height;
    engine::SystemLanguage Language;
    const char* Name;
};

// The player's whole road in a real window, with real mouse clicks and the Escape key: the
// lobby, a game with its tutorial and pause, a miss and the result, back to the lobby, the
// energy window, more games and a popup. A frame of each screen is saved under ui-frames/.
class UiRoad : public ::testing::TestWithParam<Road>, protected testing_support::WindowGameSteps {
protected:
    UiRoad() : platform(Settings()) {
        // The player's road: the developer switch off, as in the release build.
        setenv(game::TestPageScene::DEV_TOOLS_VARIABLE, "0", 1);
        frames = std::filesystem::path("ui-frames") / GetParam().Name;
        // Frames of an earlier run go, so that each one here is of this run.
        std::filesystem::remove_all(frames);
        std::filesystem::create_directories(frames);
    }
    ~UiRoad() override {
        unsetenv(game::TestPageScene::DEV_TOOLS_VARIABLE);
        if (engine) engine::Time::SetTimeScale(1.0f);
        // The run ends before its platform goes, and the screens it installed go with it.
        engine.reset();
    }

    static engine::SdlWindowSettings Settings() {
        return testing_support::TestWindowSettings(GetParam().Width, GetParam().Height);
    }

    template <typename T>
    static T* Open() {
        for (auto* window : game::CommonWindowManager::Instance()->OpenedWindows())
            if (auto* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }
    static game::GameManager& Game() { return *game::GameManager::Instance(); }
    static game::GameProgressData& Progress() { return game::CoreManager::Instance()->GameProgressData(); }

    testing_support::TempFolder folder;
    engine::SdlPlatform platform;
};

TEST_P(UiRoad, LobbyGameResultLobbyWithRealClicks) {
    ASSERT_TRUE(platform.IsReady());
    engine = std::make_unique<engine::Engine>(platform);
    engine::Application::SetPersistentDataPath(folder.Path());
    engine::Application::SetSystemLanguage(GetParam().Language);
    engine->AddRenderPass([this](engine::Painter&) {
        if (pendingShot.empty()) return;
        platform.SaveFrame(pendingShot);
        pendingShot.clear();
    });
    // The desktop's own leaderboard and ad screens, as the game program installs them.
    engine::sdk::InstallSystemScreens();
    game::GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(game::SceneNames::Logo);
    ASSERT_TRUE(TickUntilLobbyTakesTaps());
    Shoot("01-lobby");
    EXPECT_EQ(engine::FindObjectOfType<game::PanelTest>(), nullptr) << "no test panel with the switch off";

    // Start: a heart is spent and the first game opens with its tutorial.
    const int energy = Progress().Energy;
    auto* lobby = engine::FindObjectOfType<game::PanelLobbyMain>();
    Click(*lobby, "Start");
    EXPECT_EQ(Progress().Energy, energy - 1);
    ASSERT_TRUE(TickUntil([] { return Open<game::WindowTutorial>() != nullptr; }, 60));
    Shoot("02-tutorial");
    Click(*Open<game::WindowTutorial>(), "Panel/Ok");
    Tick(30);
    Shoot("03-game");
    // Both ends of the crane's swing, where the claw and the animal come closest to the column's
    // edges.
    for (const auto& [state, name] : {std::pair{game::GameManager::CraneState::MoveRight, "03a-swing-left-end"},
                                      std::pair{game::GameManager::CraneState::MoveLeft, "03b-swing-right-end"}}) {
        const auto turn = state;
        ASSERT_TRUE(TickUntil([] { return Game().GetCraneState() == game::GameManager::CraneState::MoveLeft ||
                                          Game().GetCraneState() == game::GameManager::CraneState::MoveRight; }, 200));
        // The frame in which the crane turns towards `turn` shows it at the limit.
        ASSERT_TRUE(TickUntil([&] { return Game().GetCraneState() != turn; }, 200));
        ASSERT_TRUE(TickUntil([&] { return Game().GetCraneState() == turn; }, 200));
        ShootNow(name);
    }

    // Pause with its button, then go on.
    auto* inGame = engine::FindObjectOfType<game::PanelGameMain>();
    Click(*inGame, "IgnoreTouch/Pause");
    ASSERT_NE(Open<game::WindowPause>(), nullptr);
    Shoot("04-pause");
    Click(*Open<game::WindowPause>(), "Panel/Continue");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // Taps in the middle of the screen until an animal misses.
    const glm::vec2 middle{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.45f};
    bool shotTower = false;
    ASSERT_TRUE(TickUntil([&] {
        if (Game().GameState() == game::GameState::GameOver) return true;
        if (!shotTower && Game().StackedAnimalCount() >= 2) {
            shotTower = true;
            Shoot("05-tower");
        }
        ClickAt(middle);
        Tick(25);
        return false;
    }, 400));
    Tick(40);
    Shoot("06-game-over");
    ASSERT_TRUE(TickUntil([] { return Open<game::WindowResult>() || Open<game::WindowNewRecord>(); }, 400));
    Shoot("07-result");
    if (auto* result = Open<game::WindowResult>())
        Click(*result, "Panel/Ok");
    else
        Click(*Open<game::WindowNewRecord>(), "Panel/Ok");
    ASSERT_TRUE(TickUntil([] { return Game().GetAppState() == AppState::Lobby; }, 60));
    Shoot("08-lobby-again");

    // No hearts: the energy window with its countdown; Escape closes it, and does nothing more
    // in the lobby.
    Progress().Energy = 0;
    Progress().LastChargeEnergyTime = engine::DateTime::Now();
    Tick(2);
    Shoot("09-lobby-no-hearts");
    Click(*lobby, "Start");
    ASSERT_NE(Open<game::WindowHeart>(), nullptr);
    Shoot("10-energy");
    Escape();
    EXPECT_EQ(Open<game::WindowHeart>(), nullptr);
    Escape();
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);

    Click(*lobby, "MoreGames");
    ASSERT_NE(Open<game::WindowMoreGames>(), nullptr);
    Shoot("11-more-games");
    // The wheel over the list brings the last banner into view.
    {
        engine::GameObject& list = *Open<game::WindowMoreGames>()->GetGameObject().FindChild("Panel/Scroll");
        engine::GameObject& last = *list.FindChild("Content/Banner" + std::to_string(game::WindowMoreGames::SLOT_COUNT));
        for (int notch = 0; notch < 12; ++notch) Wheel(CentreOf(list), -1.0f);
        const auto view = engine::EnsureRectTransform(list).GetWorldCorners();
        const auto banner = engine::EnsureRectTransform(last).GetWorldCorners();
        EXPECT_GE(banner[0].y, view[0].y - 1.0f) << "the last banner is in view";
        Shoot("11b-more-games-wheel");
    }
    Escape();

    Click(*lobby, "Ranking");
    ASSERT_TRUE(TickUntil([] { return engine::sdk::SystemScreen::AnyOpen(); }, 600));
    Shoot("11c-leaderboard");
    Escape();
    ASSERT_TRUE(TickUntil([] { return !engine::sdk::SystemScreen::AnyOpen(); }, 60));

    game::CommonWindowManager::Instance()->ShowApplicationQuitDialogue();
    Shoot("12-popup");
    Escape();
    EXPECT_FALSE(game::CommonWindowManager::Instance()->IsExistOpenedWindow(false));

    game::GuiManager::Instance()->ShowGameMessage({"", "Saved", false});
    Tick(5);
    Shoot("13-toast");
}

// A window made smaller in the lobby, as a player drags its corner: the next game plays in a
// column fitted to the new size, with the crane, its claw and the animal inside the window at
// both ends of the swing. Frames under ui-frames/resized-480x1000/.
class ResizedWindow : public ::testing::Test, protected testing_support::WindowGameSteps {
protected:
    ResizedWindow() : platform(testing_support::TestWindowSettings(720, 1280)) {
        setenv(game::TestPageScene::DEV_TOOLS_VARIABLE, "0", 1);
        frames = std::filesystem::path("ui-frames") / "resized-480x1000";
        std::filesystem::remove_all(frames);
        std::filesystem::create_directories(frames);
    }
    ~ResizedWindow() override {
        unsetenv(game::TestPageScene::DEV_TOOLS_VARIABLE);
        if (engine) engine::Time::SetTimeScale(1.0f);
        // The run ends before its platform goes: the platform lets go of the run's services.
        engine.reset();
    }

    testing_support::TempFolder folder;
    engine::SdlPlatform platform;
};

TEST_F(ResizedWindow, TheNextGamePlaysInAColumnOfTheNewSize) {
    ASSERT_TRUE(platform.IsReady());
    engine = std::make_unique<engine::Engine>(platform);
    engine::Application::SetPersistentDataPath(folder.Path());
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    engine->AddRenderPass([this](engine::Painter&) {
        if (pendingShot.empty()) return;
        platform.SaveFrame(pendingShot);
        pendingShot.clear();
    });
    game::GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(game::SceneNames::Logo);
    ASSERT_TRUE(TickUntilLobbyTakesTaps());
    game::CoreManager::Instance()->GameProgressData().SetCompleteTutorial(1, true);

    SDL_SetWindowSize(platform.NativeWindow(), 480, 1000);
    ASSERT_TRUE(TickUntil([] { return engine::Screen::Width() == 480 && engine::Screen::Height() == 1000; }, 120))
        << "the window took its new size";
    Tick(5);
    Shoot("01-lobby");
    Click(*engine::FindObjectOfType<game::PanelLobbyMain>(), "Start");
    auto& game = *game::GameManager::Instance();
    const float halfColumn = 12.8f * 0.48f * 0.5f;
    EXPECT_NEAR(game.PlayColumnRight(), halfColumn, 1e-3f) << "the column is the whole new window";
    using State = game::GameManager::CraneState;
    for (const auto& [turn, name] : {std::pair{State::MoveRight, "02-swing-left-end"}, std::pair{State::MoveLeft, "03-swing-right-end"}}) {
        ASSERT_TRUE(TickUntil([&] { return game.GetCraneState() == State::MoveLeft || game.GetCraneState() == State::MoveRight; }, 200));
        ASSERT_TRUE(TickUntil([&, turn = turn] { return game.GetCraneState() != turn; }, 200));
        ASSERT_TRUE(TickUntil([&, turn = turn] { return game.GetCraneState() == turn; }, 200));
        ShootNow(name);
        const float x = game.AnimalMachine()->GetTransform().Position().x;
        EXPECT_LE(std::abs(x) + 0.5f * game.AnimalSize().x, halfColumn + 0.2f * game.AnimalSize().x + 1e-3f) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, UiRoad,
                         ::testing::Values(Road{540, 960, engine::SystemLanguage::English, "en-540x960"},
                                           Road{480, 1000, engine::SystemLanguage::English, "en-480x1000"},
                                           Road{1280, 720, engine::SystemLanguage::Korean, "ko-1280x720"},
                                           Road{480, 1000, engine::SystemLanguage::Korean, "ko-480x1000"},
                                           Road{1280, 720, engine::SystemLanguage::English, "en-1280x720"},
                                           Road{720, 1280, engine::SystemLanguage::Korean, "ko-720x1280"},
                                           Road{1200, 800, engine::SystemLanguage::English, "en-1200x800"},
                                           Road{540, 960, engine::SystemLanguage::Korean, "ko-540x960"},
                                           Road{1200, 800, engine::SystemLanguage::Korean, "ko-1200x800"},
                                           Road{720, 1280, engine::SystemLanguage::English, "en-720x1280"}),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
