/*
 * Loads a small scene around a background strip, feeds it heights through SetHeight, and checks
 * which background ids the slots hold, where the strip stands, and when the cloud and star layers
 * switch. Build must run first in a test, because it fills the fixture's pointers to the strip and
 * the two layers. The strip carries state from one SetHeight call to the next, so the order of
 * heights within a test matters: the same height can leave different ids or layer states depending
 * on what came before.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/ResourceManager.h"
#include "engine/gui/RectTransform.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameBackground.h"
#include "scenes/InGameScene.h"

namespace {

using game::GameBackground;
using Ids = std::array<int, 3>;

// The view runs from -HALF to HALF, so -HALF is its bottom edge, where the strip rests at height
// 0.
constexpr float HALF = 6.4f;

// A strip of three slots one view high (H = 12.8) with both effect layers, under a main camera
// of half-height 6.4, and the eleven background records.
class GameBackgroundTest : public testing_support::EngineTest {
protected:
    // A slotHeight other than 2 * half detaches the step height from the view. The scene callback
    // copies the parameters but captures this for the pointers, so it must run while the fixture
    // lives.
    void Build(float slotHeight = 2.0f * HALF, bool withCloud = true, bool withStars = true, float half = HALF) {
        engine::SceneManager::RegisterScene("Strip", [=, this](engine::Scene&) {
            auto& cameraObject = engine::CreateGameObject("Camera");
            cameraObject.Tag = engine::Camera::MAIN_CAMERA_TAG;
            cameraObject.AddComponent<engine::Camera>().OrthographicSize = half;

            auto& resources = engine::CreateGameObject("Resources").AddComponent<game::ResourceManager>();
            resources.SetBackgroundDataList(game::InGameScene::BackgroundRecords());

            auto& strip = engine::CreateGameObject("Strip");
            background = &strip.AddComponent<GameBackground>();
            std::array<engine::GameObject*, 3> slots{};
            for (int i = 0; i < 3; ++i) {
                auto& slot = engine::CreateUIObject("Slot", &strip);
                auto& rect = static_cast<engine::RectTransform&>(slot.GetTransform());
                // With the pivot on the bottom edge, a slot's position is its lower end, so the
                // slots stack without gaps at 0, 12.8 and 25.6.
                rect.SetPivot({0.5f, 0.0f});
                rect.SetSizeDelta({7.2f, slotHeight});
                rect.SetAnchoredPosition({0.0f, slotHeight * static_cast<float>(i)});
                slot.AddComponent<engine::SpriteRenderer>();
                slots[static_cast<size_t>(i)] = &slot;
            }
            // A layer that is left out reaches SetEffectLayers as a null pointer.
            cloud = withCloud ? &engine::CreateGameObject("Cloud") : nullptr;
            stars = withStars ? &engine::CreateGameObject("Stars") : nullptr;
            // Starting inactive means that stars seen active later were switched on by the
            // background.
            if (stars) stars->SetActive(false);
            background->SetBackgroundSlots(slots);
            background->SetEffectLayers(cloud, stars);
        });
        engine::SceneManager::LoadScene("Strip");
        Tick();
    }

    float Y(engine::GameObject* object) { return object->GetTransform().Position().y; }
    // The slot index works as a child index because Build creates the slots under the strip in
    // order. A slot without a sprite gives an empty string.
    std::string Picture(int slot) {
        auto* strip = &background->GetGameObject();
        auto* renderer = strip->GetTransform().GetChild(static_cast<size_t>(slot)).GetGameObject().GetComponent<engine::SpriteRenderer>();
        return renderer->GetSprite() ? renderer->GetSprite()->Name() : "";
    }

    GameBackground* background = nullptr;
    engine::GameObject* cloud = nullptr;
    engine::GameObject* stars = nullptr;
};

TEST_F(GameBackgroundTest, SlotsFollowTheSequenceUpAndDown) {
    Build();
    const float H = 2.0f * HALF;
    EXPECT_FLOAT_EQ(background->BackgroundWorldRect().Height, H);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{0, 1, 2}));

    background->SetHeight(H);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{0, 1, 2})) << "exactly one step height takes no step";
    EXPECT_FLOAT_EQ(Y(&background->GetGameObject()), -H - HALF);

    // Just past a step the ids move on by one and the strip jumps back up by H: 12.81 - 12.8
    // leaves 0.01, so it stands at -6.41 instead of -19.21.
    background->SetHeight(H + 0.01f);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{1, 2, 3}));
    EXPECT_NEAR(Y(&background->GetGameObject()), -HALF - 0.01f, 1e-4f);
    EXPECT_NE(Picture(0).find("bg_01"), std::string::npos) << Picture(0);

    // The ids run 0, 1, 2, 3, 1, 2, 3, 4 and on to 10, and the order is the index of slot 0 in
    // that run. Order 4 therefore shows 1, 2, 3 again.
    background->SetHeight(4.5f * H);
    EXPECT_EQ(background->CurrentBgOrder(), 4);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{1, 2, 3})) << "1 to 3 come twice before 4";

    background->SetHeight(13.5f * H);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{10, 10, 10}));
    // Past the end of the run the last id repeats in each slot.
    background->SetHeight(40.0f * H);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{10, 10, 10}));

    // Coming down again (a game over) the ids go back while a step remains...
    background->SetHeight(6.5f * H);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{3, 4, 5}));
    // ...below one step the pictures stay, until the height is exactly 0.
    background->SetHeight(0.5f * H);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{3, 4, 5}));
    background->SetHeight(0.0f);
    EXPECT_EQ(background->CurrentSetBg(), (Ids{0, 1, 2}));
    EXPECT_FLOAT_EQ(Y(&background->GetGameObject()), -HALF);
}

TEST_F(GameBackgroundTest, CloudsHideAfterTheSunsetAndStarsShowFromTheAurora) {
    Build();
    const float H = 2.0f * HALF;
    background->SetHeight(0.0f);
    EXPECT_TRUE(cloud->ActiveSelf());
    EXPECT_FALSE(stars->ActiveSelf());
    EXPECT_FLOAT_EQ(Y(cloud), 2.0f * HALF);

    // Rising smoothly: order 8 puts the sunset (5) in slot 0 and sets the hide flag.
    float h = 0.0f;
    // Steps of 0.25 are far smaller than a slot, so no order is skipped. Order 8 first appears at
    // 102.5, just above 8 * 12.8 = 102.4, and h leaves the loop one increment further on.
    for (; background->CurrentBgOrder() < 8; h += 0.25f) background->SetHeight(h);
    EXPECT_TRUE(background->NextHideCloud());
    EXPECT_FALSE(stars->ActiveSelf());
    // The clouds go the next time their layer wraps up past 0.
    bool hidden = false;
    // 31 units cover one whole 30-unit wrap of the cloud layer plus a margin, so the wrap must
    // fall inside this loop wherever the layer stands at its start.
    for (float end = h + 31.0f; h < end && !hidden; h += 0.25f) {
        background->SetHeight(h);
        hidden = !cloud->ActiveSelf();
    }
    EXPECT_TRUE(hidden);
    for (; background->CurrentBgOrder() < 10; h += 0.25f) background->SetHeight(h);
    EXPECT_TRUE(stars->ActiveSelf());
    // Order 10 begins just above 128, well short of 11 * 12.8 = 140.8. This bounds how late the
    // stars may appear.
    EXPECT_LT(h, 11.0f * H);

    // The layers wrap every 30 and 20 units.
    background->SetHeight(100.0f);
    const float c2 = 2.0f * HALF;
    // The stars start at 12.8 and sink by up to 20 before wrapping, which gives the range from
    // -7.2 up to but not including 12.8.
    EXPECT_GE(Y(stars), c2 - 20.0f);
    EXPECT_LT(Y(stars), c2);

    // Height 0 sets everything back: the next game does not hide the clouds early.
    background->SetHeight(0.0f);
    EXPECT_TRUE(cloud->ActiveSelf());
    EXPECT_FALSE(stars->ActiveSelf());
    EXPECT_FALSE(background->NextHideCloud());
}

TEST_F(GameBackgroundTest, AViewThirtyUnitsHighNeverHidesTheClouds) {
    // The layer's placement then never drops below 0, so it never crosses 0 upwards.
    constexpr float half = 15.0f;
    Build(2.0f * half, true, true, half);
    for (float h = 0.0f; h < 20.0f * 2.0f * half; h += 0.5f) {
        background->SetHeight(h);
        ASSERT_TRUE(cloud->ActiveSelf()) << h;
    }
    EXPECT_TRUE(background->NextHideCloud()) << "the sunset did come up";
    EXPECT_TRUE(stars->ActiveSelf());
}

TEST_F(GameBackgroundTest, AZeroStepHeightDoesNotHang) {
    // Only the slots have no height; the view keeps its 12.8. With no step to take, the order
    // stays 0 and the strip just sinks by the full height, to -56.4.
    Build(0.0f);
    EXPECT_EQ(background->BackgroundWorldRect().Height, 0.0f);
    background->SetHeight(50.0f);
    EXPECT_EQ(background->CurrentBgOrder(), 0);
    EXPECT_FLOAT_EQ(Y(&background->GetGameObject()), -50.0f - HALF);
}

TEST_F(GameBackgroundTest, MissingEffectLayersAreSkipped) {
    Build(2.0f * HALF, false, true);
    background->SetHeight(0.0f);
    EXPECT_FALSE(stars->ActiveSelf());
    // The last height is 153, and 153 / 12.8 is about 11.95, so the run ends at order 11 with ids
    // 8, 9, 10. That is beyond order 10, where the stars are on when both layers exist.
    for (float h = 0.0f; h < 12.0f * 2.0f * HALF; h += 1.0f) background->SetHeight(h);
    EXPECT_FALSE(stars->ActiveSelf()) << "the effects follow the ids only with both layers";
    EXPECT_GE(Y(stars), 2.0f * HALF - 20.0f) << "the layer that is there is still placed";
    EXPECT_EQ(background->CurrentSetBg(), (Ids{8, 9, 10}));
}

} // namespace
