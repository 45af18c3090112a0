#include "ui/GuiLogo.h"

#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/time/Time.h"

namespace {

struct LogoCase {
    float LogoSeconds;
    float FrameSeconds;
    int64_t RequestFrame; // the frame in which the load of "Loading" is asked for
};

class GuiLogoTest : public testing_support::EngineTest {
protected:
    // Runs the logo scene until "Loading" has replaced it; returns the frame "Loading" was built in.
    int64_t RunLogo(const LogoCase& c) {
        builtFrames.clear();
        platform->SetFrameTime(c.FrameSeconds);
        const float logoSeconds = c.LogoSeconds;
        engine::SceneManager::RegisterScene("Logo", [logoSeconds](engine::Scene& scene) {
            scene.CreateGameObject("Logo").AddComponent<game::GuiLogo>().TorvalineLogoTimeSeconds = logoSeconds;
        });
        engine::SceneManager::RegisterScene("Loading", [this](engine::Scene& scene) {
            builtFrames.push_back(engine::Time::FrameCount());
            scene.CreateGameObject("LoadingScreen");
        });
        engine::SceneManager::LoadScene("Logo");
        TickUntil([] { return engine::SceneManager::ActiveSceneName() == "Loading"; });
        Tick(30);
        EXPECT_EQ(builtFrames.size(), 1u) << "the load starts once";
        EXPECT_FALSE(engine::SceneManager::IsLoaded("Logo")) << "the single-mode load replaced the logo";
        return builtFrames.empty() ? -1 : builtFrames.front();
    }

    // A fresh engine: frames count from 0 again.
    void Restart() { RestartEngine(); }

    std::vector<int64_t> builtFrames;
};

TEST_F(GuiLogoTest, LoadOfLoadingIsRequestedOneFrameAfterTheLogoTimeIsReached) {
    // From a logo time of 0 the routine starts on the first frame and asks one frame later; the
    // frames a load takes after that are the same in every case.
    const int64_t loadFrames = RunLogo({0.0f, 0.25f, 2}) - 2;
    const LogoCase cases[] = {
        {-1.0f, 0.25f, 2},  // a negative time counts as reached at once
        {1.0f, 0.25f, 5},   // reached exactly at the end of frame 4
        {0.9f, 0.25f, 5},   // passed during frame 4
        {0.3f, 10.0f, 2},   // one very long frame (counted as 1/3 s) passes it: one load
    };
    for (const LogoCase& c : cases) {
        Restart();
        EXPECT_EQ(RunLogo(c) - loadFrames, c.RequestFrame) << "logo time " << c.LogoSeconds;
    }
}

} // namespace
