#include <cstdint>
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
#include "devtools/PanelTest.h"
#include "devtools/PanelTestPageConfig.h"
#include "devtools/WindowTestPage.h"
#include "engine/Engine.h"
#include "engine/gamedata/GameDataStore.h"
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
#include "scenes/GameScenes.h"
#include "scenes/framework/TestPageScene.h"
#include "ui/GuiInitialLoading.h"
#include "ui/PanelLobbyMain.h"

namespace {

struct Pixel {
    int R, G, B;
};

// The test page as developers reach it: the desktop game in a real window, the test panel's
// button clicked with the mouse, both pages looked at, the back button clicked. Frames are saved
// under ui-frames/test-page/.
class TestPageWindow : public ::testing::Test, protected testing_support::WindowGameSteps {
protected:
    TestPageWindow() : platform(Settings()) {
        // The developer switch on, as developers run the game; the player's road has it off.
        setenv(game::TestPageScene::DEV_TOOLS_VARIABLE, "1", 1);
        frames = std::filesystem::path("ui-frames") / "test-page";
        std::filesystem::create_directories(frames);
    }
    ~TestPageWindow() override {
        unsetenv(game::TestPageScene::DEV_TOOLS_VARIABLE);
        if (engine) engine::Time::SetTimeScale(1.0f);
        // The run ends before its platform goes: the platform lets go of the run's services.
        engine.reset();
    }

    static engine::SdlWindowSettings Settings() { return testing_support::TestWindowSettings(720, 1280); }

    // The colour drawn at a screen point (origin bottom left) in the last kept frame.
    Pixel At(glm::vec2 screen) const {
        const int x = static_cast<int>(screen.x);
        const int y = height - 1 - static_cast<int>(screen.y);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    testing_support::TempFolder folder;
    engine::SdlPlatform platform;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(TestPageWindow, OpensFromTheTestPanelShowsBothPagesAndClosesWithBack) {
    ASSERT_TRUE(platform.IsReady());
    engine = std::make_unique<engine::Engine>(platform);
    engine::Application::SetPersistentDataPath(folder.Path());
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
    engine->AddRenderPass([this](engine::Painter& painter) {
        width = painter.Width();
        height = painter.Height();
        pixels = painter.ReadPixels();
        if (pendingShot.empty()) return;
        painter.SavePng(pendingShot);
        pendingShot.clear();
    });
    engine::Application::SetVersion("1.0.3");
    game::GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(game::SceneNames::Logo);
    ASSERT_TRUE(TickUntilLobbyTakesTaps());
    auto* panel = engine::FindObjectOfType<game::PanelTest>();
    ASSERT_NE(panel, nullptr) << "the developer switch places the test panel";
    Shoot("01-lobby-with-test-panel");

    Click(panel->GetGameObject(), "Hideable/Test");
    auto* window = engine::FindObjectOfType<game::WindowTestPage>();
    ASSERT_NE(window, nullptr);
    Shoot("02-config");
    engine::GameObject& root = window->GetGameObject();
    // The cream page under the language button and a grey flag button on the right.
    const Pixel cream = At(CentreOf(*root.FindChild("Panel/PanelConfig")) + glm::vec2(-150.0f, -250.0f));
    EXPECT_GT(cream.R, 230);
    EXPECT_GT(cream.G, 220);
    EXPECT_LT(cream.B, cream.R);
    auto& config = *engine::FindObjectOfType<game::PanelTestPageConfig>();
    engine::GameObject* firstFlag = nullptr;
    for (const auto& child : config.GetGameObject().Children())
        if (child->Name.ends_with("(Clone)") && !firstFlag) firstFlag = child.get();
    ASSERT_NE(firstFlag, nullptr);
    EXPECT_GT(CentreOf(*firstFlag).x, engine::Screen::Width() * 0.5f) << "flag buttons run down the right side";

    // A real click on a flag button sets its bit.
    const glm::vec2 flagAt = CentreOf(*firstFlag);
    Push(SDL_MOUSEBUTTONDOWN, flagAt);
    Tick();
    Push(SDL_MOUSEBUTTONUP, flagAt);
    Tick();
    EXPECT_EQ(game::CoreManager::Instance()->ShowDebugFlag(), 1);

    Click(root, "Panel/Stage");
    EXPECT_FALSE(root.FindChild("Panel/PanelConfig")->ActiveSelf());
    Shoot("03-stage");

    Click(root, "Panel/Back");
    Tick(2);
    EXPECT_EQ(engine::FindObjectOfType<game::WindowTestPage>(), nullptr);
}

} // namespace
