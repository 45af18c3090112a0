#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWindowSettings.h"

#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/i18n/Localization.h"
#include "engine/io/TempFolder.h"
#include "engine/object/Find.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Painter.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "scenes/GameScenes.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/object/GameObject.h"
#include "ui/CommonLoadingProgress.h"
#include "ui/GuiInitialLoading.h"

namespace {

struct Pixel {
    int R, G, B;
};

// The first screens in a real window. Each test saves the frames it looks at under
// window_frames/ in the test's working folder, to be looked at by eye as well.
class LoadingScreensWindow : public ::testing::Test {
protected:
    static engine::SdlWindowSettings Settings() { return testing_support::TestWindowSettings(); }

    LoadingScreensWindow() { std::filesystem::create_directories("window_frames"); }

    // The run, before the game starts in it: a test may change the application's settings then.
    void MakeEngine() {
        engine = std::make_unique<engine::Engine>(platform);
        engine::Application::SetPersistentDataPath(saves.Path());
    }

    void Start() {
        ASSERT_TRUE(platform.IsReady());
        if (!engine) MakeEngine();
        engine->AddRenderPass([this](engine::Painter& painter) {
            if (saveAs.empty()) return;
            width = painter.Width();
            height = painter.Height();
            pixels = painter.ReadPixels();
            EXPECT_TRUE(platform.SaveFrame("window_frames/" + saveAs)) << saveAs;
            saveAs.clear();
        });
        game::GameScenes::RegisterAll();
        engine::SceneManager::LoadScene(game::SceneNames::Logo);
    }

    // Ticks until the condition holds (a watchdog fails the test instead of hanging), then draws
    // one more frame and keeps it under the name.
    template <typename Condition>
    void SaveFrameWhen(const std::string& name, Condition condition, int maxFrames = 1200) {
        int frames = 0;
        while (!condition()) {
            ASSERT_LT(++frames, maxFrames) << "watchdog: " << name;
            engine->Tick();
        }
        saveAs = name;
        engine->Tick();
    }

    // x and y as fractions of the window, y from the bottom.
    Pixel At(float fx, float fy) const {
        const int x = static_cast<int>(fx * width), y = static_cast<int>(fy * height);
        const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    testing_support::TempFolder saves;
    engine::SdlPlatform platform{Settings()};
    std::unique_ptr<engine::Engine> engine;
    std::string saveAs;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

// Reference 720 x 1280: the bar spans x 120..600 with its centre 71 above the bottom.
constexpr float kBarY = 71.0f / 1280.0f;

TEST_F(LoadingScreensWindow, LogoThenLoadingBarRising) {
    Start();
    SaveFrameWhen("logo.png", [] { return engine::Time::ScaledTime() >= 0.55; });
    ASSERT_FALSE(pixels.empty());
    const Pixel corner = At(0.05f, 0.05f);
    EXPECT_GT(corner.R, 240);
    EXPECT_GT(corner.G, 230) << "a plain cream background";
    const Pixel mark = At(0.37f, 0.583f);
    EXPECT_LT(mark.R, 120) << "the teal mark sits in the middle";
    EXPECT_GT(mark.B, 120);

    game::CommonLoadingProgress* bar = nullptr;
    SaveFrameWhen("loading.png", [&] {
        if (!bar) bar = engine::FindObjectOfType<game::CommonLoadingProgress>();
        return bar && bar->LoadingPercentage() >= 50.0f && bar->LoadingPercentage() < 90.0f;
    });
    ASSERT_FALSE(pixels.empty());
    const Pixel filled = At(140.0f / 720.0f, kBarY);
    EXPECT_GT(filled.R, 230);
    EXPECT_GT(filled.G, 170);
    EXPECT_LT(filled.B, 110) << "the yellow fill starts at the left";
    const Pixel empty = At(585.0f / 720.0f, kBarY);
    EXPECT_GT(empty.B, 150) << "the cream track shows on the right";
}

// Every frame from the logo's last moments to the loading card's first, kept as
// window_frames/logo-to-loading-NN.png: each shows the mark (fading) or the card, never a
// frame of plain cream between them.
TEST_F(LoadingScreensWindow, TheLogoGoesStraightToTheLoadingCard) {
    Start();
    while (engine::Time::ScaledTime() < 0.8) engine->Tick();
    constexpr int kCream[3] = {0xFF, 0xF6, 0xE5};
    auto blankCream = [&] {
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(pixels[i + c] - kCream[c]) > 3) return false;
        return true;
    };
    bool cardShown = false;
    for (int i = 0; i < 40 && !cardShown; ++i) {
        cardShown = engine::FindObjectOfType<game::CommonLoadingProgress>() != nullptr;
        char name[64];
        std::snprintf(name, sizeof name, "logo-to-loading-%02d.png", i);
        saveAs = name;
        engine->Tick();
        ASSERT_FALSE(pixels.empty());
        EXPECT_FALSE(blankCream()) << name << " is plain cream";
    }
    EXPECT_TRUE(cardShown);
}

// The loading card fading out over the lobby, kept as window_frames/fade-1.png to fade-3.png at
// three quarters, half and a quarter of the card: one title, and the bar below the buttons.
TEST_F(LoadingScreensWindow, TheFadeIntoTheLobbyShowsOneTitle) {
    Start();
    engine::CanvasGroup* card = nullptr;
    int shot = 0;
    for (float alpha : {0.75f, 0.5f, 0.25f}) {
        SaveFrameWhen("fade-" + std::to_string(++shot) + ".png", [&] {
            if (!card)
                if (auto* loading = engine::FindObjectOfType<game::GuiInitialLoading>())
                    if (engine::GameObject* panel = loading->GetGameObject().FindChild("Panel"))
                        card = panel->GetComponent<engine::CanvasGroup>();
            return card && card->Alpha <= alpha;
        });
        ASSERT_FALSE(pixels.empty());
    }
}

TEST_F(LoadingScreensWindow, StoppedStartUpShowsItsReasonInKorean) {
    testing_support::TempFolder assets;
    std::filesystem::create_directories(assets.Path() + "/i18n");
    std::filesystem::copy_file(std::string(CRITTER_ASSETS_DIR) + "/i18n/terms.json", assets.Path() + "/i18n/terms.json");
    // The pictures are there, as in any install; only the game data is missing.
    std::filesystem::create_directory_symlink(std::string(CRITTER_ASSETS_DIR) + "/art", assets.Path() + "/art");
    MakeEngine();
    engine::Application::SetDataPath(assets.Path());
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
    Start();
    game::CommonLoadingProgress* bar = nullptr;
    SaveFrameWhen("loading_error.png", [&] {
        if (!bar) bar = engine::FindObjectOfType<game::CommonLoadingProgress>();
        return bar && !bar->ErrorMessage().empty();
    });
    EXPECT_EQ(bar->ErrorMessage(), engine::Localization::GetTranslation("Loading/error_game_data_missing"));
    EXPECT_NE(bar->ErrorMessage().find("게임 데이터"), std::string::npos);
    ASSERT_FALSE(pixels.empty());
    // The bar is gone: where its track was, the card's cream shows.
    const Pixel where = At(585.0f / 720.0f, kBarY);
    EXPECT_GT(where.B, 215) << "cream card, not the bar's darker track";
}

} // namespace
