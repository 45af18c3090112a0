#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/ShowWhenReady.h"
#include "engine/gui/Text.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "support/UiFixture.h"

namespace {

using testing_support::UiTest;

class RenderListTest : public UiTest {
protected:
    RenderListTest() {
        SetScreen(720, 1280);
        engine::GameObject& cameraObject = engine::CreateGameObject("Main Camera");
        cameraObject.Tag = engine::Camera::MAIN_CAMERA_TAG;
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        // 12.8 world units high on 1280 pixels: 100 pixels a unit.
        camera->OrthographicSize = 6.4f;
    }

    engine::SpriteRenderer& MakeSprite(const std::string& name, const std::string& layer, int order,
                                       glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject& object = engine::CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(NamedSprite(name));
        renderer.SortingLayerName = layer;
        renderer.SortingOrder = order;
        return renderer;
    }

    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const engine::DrawRecord& record : recording->Frame()) names.push_back(record.Name);
        return names;
    }

    engine::Camera* camera = nullptr;
};

// World renderers by sorting layer, then order in layer, then creation; then root canvases by
// sorting order, each in hierarchy order, later siblings over earlier ones.
TEST_F(RenderListTest, DrawingOrderIsWorldByLayerAndOrderThenCanvasesBySortingOrderInHierarchy) {
    engine::SortingLayer::Define({"Background", "Default", "Front"});
    MakeSprite("front", "Front", -5);
    MakeSprite("default-2", "Default", 2);
    MakeSprite("default-1-first", "Default", 1);
    MakeSprite("default-1-second", "Default", 1);
    engine::SpriteRenderer& background = MakeSprite("background", "Background", 100);

    engine::Canvas& popup = MakeCanvas("Popup", 10);
    MakeImage("popup-panel", popup.GetGameObject(), {0, 0}, {1, 1}, {0, 0});
    engine::Canvas& main = MakeCanvas("Main", 0);
    engine::Image& panel = MakeImage("panel", main.GetGameObject(), {0, 0}, {1, 1}, {0, 0});
    MakeImage("panel-child", panel.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50});
    MakeImage("panel-sibling", main.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50});
    engine::Canvas& world = MakeCanvas("WorldCanvas", 5);
    world.SetRenderMode(engine::RenderMode::WorldSpace);
    world.GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.01f));
    MakeImage("world-label", world.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    Tick();

    const std::vector<std::string> expected = {
        "background", "default-1-first", "default-1-second", "default-2", "front",
        "panel", "panel-child", "panel-sibling", "world-label", "popup-panel"};
    EXPECT_EQ(DrawnNames(), expected);
    for (size_t i = 0; i < recording->Frame().size(); ++i) EXPECT_EQ(recording->Frame()[i].Order, static_cast<int>(i));

    // Orders are decided each frame: raising a sprite's order or a canvas's sorting order moves it.
    main.SortingOrder = 20;
    background.SortingLayerName = "Front";
    Tick();
    const std::vector<std::string> moved = {
        "default-1-first", "default-1-second", "default-2", "front", "background",
        "world-label", "popup-panel", "panel", "panel-child", "panel-sibling"};
    EXPECT_EQ(DrawnNames(), moved);
}

// A sprite is placed by its position, rotation, scale and pivot through the camera, tinted, and
// its material's main texture offset shifts the picture.
TEST_F(RenderListTest, SpritePlacementTintAndTextureOffset) {
    engine::SpriteRenderer& sprite = MakeSprite("crate", "Default", 0, {1.0f, 2.0f, 0.0f});
    // A 100 x 100 pixel picture is one unit square at 100 pixels a unit; the camera shows
    // x -3.6..3.6 and y -6.4..6.4, so world (1, 2) is screen (460, 840).
    Tick();
    engine::DrawRecord record = Record("crate");
    EXPECT_NEAR(record.Rect.X, 410.0f, 0.01f);
    EXPECT_NEAR(record.Rect.Y, 790.0f, 0.01f);
    EXPECT_NEAR(record.Rect.Width, 100.0f, 0.01f);
    EXPECT_NEAR(record.Rect.Height, 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(record.Rotation, 0.0f);

    // Twice as large, turned a quarter counter-clockwise, pivot at the lower left corner.
    sprite.SetSprite(engine::Sprite::FromTexture(NamedSprite("crate")->GetTexture(), 100.0f, {0.0f, 0.0f}));
    sprite.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    sprite.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    sprite.SpriteColor = engine::Color{1.0f, 0.5f, 0.5f, 0.25f};
    sprite.GetMaterial().SetTextureOffset("_MainTex", {0.25f, 0.0f});
    Tick();
    record = Record("crate");
    // The quad starts at the pivot and runs up the screen.
    EXPECT_NEAR(record.Rect.X, 460.0f, 0.01f);
    EXPECT_NEAR(record.Rect.Y, 840.0f, 0.01f);
    EXPECT_NEAR(record.Rect.Width, 200.0f, 0.01f);
    EXPECT_NEAR(record.Rotation, glm::radians(90.0f), 1e-4f);
    EXPECT_FLOAT_EQ(record.Alpha, 0.25f);
    EXPECT_FLOAT_EQ(record.Tint.G, 0.5f);
    EXPECT_FLOAT_EQ(record.Source.X, 0.25f);
    EXPECT_FLOAT_EQ(record.Source.Width, 1.0f);

    // The own material is a copy: another renderer sharing the first material is untouched.
    engine::SpriteRenderer& other = MakeSprite("other", "Default", 0);
    EXPECT_EQ(other.SharedMaterial().MainTextureOffset(), glm::vec2(0.0f));
    EXPECT_EQ(&sprite.GetMaterial(), &sprite.GetMaterial());

    // Hidden ones draw nothing: an inactive object, a disabled renderer.
    sprite.GetGameObject().SetActive(false);
    other.SetEnabled(false);
    Tick();
    EXPECT_EQ(recording->Find("crate"), nullptr);
    EXPECT_EQ(recording->Find("other"), nullptr);
}

TEST_F(RenderListTest, LightGlowFollowsIntensityAndRange) {
    engine::GameObject& object = engine::CreateGameObject("Lamp");
    auto& light = object.AddComponent<engine::Light>();
    light.Range = 0.5f;
    float previous = 0.0f;
    for (float intensity : {0.5f, 1.0f, 2.3f}) {
        light.Intensity = intensity;
        Tick();
        const engine::DrawRecord record = Record("glow");
        EXPECT_GT(record.Alpha, previous) << intensity;
        previous = record.Alpha;
        EXPECT_NEAR(record.Rect.Width, 100.0f, 0.01f);
        EXPECT_NEAR(record.Rect.Center().x, 360.0f, 0.01f);
    }
    light.Intensity = 0.0f;
    Tick();
    EXPECT_EQ(recording->Find("glow"), nullptr);
}

// Canvas groups multiply their alpha down the tree; a mask clips what lies below it; a filled
// image draws only its share; a group at alpha 0 draws nothing below it.
TEST_F(RenderListTest, GroupAlphaClipAndFill) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& window = MakeImage("window", canvas.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    window.GetGameObject().AddComponent<engine::CanvasGroup>().Alpha = 0.5f;
    window.GraphicColor.A = 0.8f;
    engine::Image& viewport = MakeImage("viewport", window.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    viewport.GetGameObject().AddComponent<engine::CanvasGroup>().Alpha = 0.5f;
    MakeImage("row", viewport.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 50});
    engine::Image& bar = MakeImage("bar", canvas.GetGameObject(), {0, 0}, {0, 0}, {400, 20}, {300, 110});
    bar.Type = engine::Image::ImageType::Filled;
    bar.SetFillAmount(0.25f);
    Tick();

    EXPECT_FLOAT_EQ(Record("window").Alpha, 0.4f);
    EXPECT_FLOAT_EQ(Record("viewport").Alpha, 0.25f);
    EXPECT_FLOAT_EQ(Record("row").Alpha, 0.25f);
    EXPECT_FALSE(Record("window").Clip.has_value());
    ASSERT_TRUE(Record("row").Clip.has_value());
    EXPECT_EQ(*Record("row").Clip, (engine::ScreenRect{260, 540, 200, 200}));

    // A quarter of the bar from its left, showing the left quarter of the picture.
    EXPECT_EQ(Record("bar").Rect, (engine::ScreenRect{100, 100, 100, 20}));
    EXPECT_FLOAT_EQ(Record("bar").Source.Width, 0.25f);
    bar.Origin = engine::Image::FillOrigin::End;
    bar.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f);
    bar.SetFillAmount(0.5f);
    Tick();
    EXPECT_EQ(Record("bar").Rect, (engine::ScreenRect{300, 100, 200, 20}));
    EXPECT_FLOAT_EQ(Record("bar").Source.X, 0.5f);
    bar.SetFillAmount(0.0f);
    window.GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha = 0.0f;
    Tick();
    EXPECT_EQ(recording->Find("bar"), nullptr);
    EXPECT_EQ(recording->Find("window"), nullptr);
    EXPECT_EQ(recording->Find("row"), nullptr);
}

// ---- Held until ready ----

class HeldUntilReadyTest : public RenderListTest {
protected:
    HeldUntilReadyTest() {
        canvas = &MakeCanvas("Canvas");
        MakeImage("under", canvas->GetGameObject(), {0, 0}, {1, 1}, {0, 0});
        window = &engine::CreateUIObject("Window", &canvas->GetGameObject());
        gate = &window->AddComponent<engine::ShowWhenReady>();
        MakeImage("quick", *window, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
        MakeImage("slow", *window, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
        MakeImage("over", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50});
        recording->Ready = [this](const engine::DrawRequest& request) {
            return slowReady || !request.Picture || request.Picture->Name() != "slow";
        };
    }

    engine::Canvas* canvas = nullptr;
    engine::GameObject* window = nullptr;
    engine::ShowWhenReady* gate = nullptr;
    bool slowReady = false;
    const std::vector<std::string> withoutWindow{"under", "over"};
    const std::vector<std::string> withWindow{"under", "quick", "slow", "over"};
};

// The window's elements are left out of the painting, while what lies around it is painted, until
// the painter has every picture of it ready; then all of it shows in one frame, in its place of
// the order. Shown, it stays; enabled again, it waits again.
TEST_F(HeldUntilReadyTest, AHeldSubtreeIsPaintedWholeOnceThePainterHasAllOfItReady) {
    Tick(3);
    EXPECT_EQ(DrawnNames(), withoutWindow);
    EXPECT_FALSE(gate->IsShown());
    slowReady = true;
    Tick();
    EXPECT_EQ(DrawnNames(), withWindow);
    EXPECT_TRUE(gate->IsShown());
    slowReady = false;
    Tick();
    EXPECT_EQ(DrawnNames(), withWindow) << "shown, it stays shown";

    window->SetActive(false);
    Tick();
    window->SetActive(true);
    Tick();
    EXPECT_EQ(DrawnNames(), withoutWindow) << "enabled again, it waits again";
}

// What never gets ready shows after the longest wait, and a gate inside a waiting one waits with it.
TEST_F(HeldUntilReadyTest, AHeldSubtreeShowsAfterItsLongestWait) {
    engine::GameObject& inner = engine::CreateUIObject("Inner", window);
    auto& innerGate = inner.AddComponent<engine::ShowWhenReady>();
    MakeImage("inside", inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    Tick(engine::ShowWhenReady::MAX_WAIT_FRAMES - 1);
    EXPECT_EQ(DrawnNames(), withoutWindow);
    Tick();
    EXPECT_TRUE(gate->IsShown());
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"under", "quick", "slow", "inside", "over"}));
    EXPECT_TRUE(innerGate.IsShown()) << "an inner gate shows with the one that held it";
}

// Texts are made on the main thread: under a waiting gate they are made a share a frame (here one
// a frame), the gate waiting while any is turned away; a text elsewhere is made at once.
TEST_F(HeldUntilReadyTest, HeldTextsAreMadeAShareAFrame) {
    slowReady = true;
    engine::RenderList::Current()->HeldMakingPerFrameSeconds = 0.0;
    std::vector<engine::Text*> texts;
    for (const char* words : {"one", "two", "three"}) {
        engine::GameObject& object = engine::CreateUIObject(words, window);
        static_cast<engine::RectTransform&>(object.GetTransform()).SetSizeDelta({300, 60});
        texts.push_back(&object.AddComponent<engine::Text>());
        texts.back()->SetText(words);
    }
    engine::GameObject& free = engine::CreateUIObject("free", &canvas->GetGameObject());
    static_cast<engine::RectTransform&>(free.GetTransform()).SetSizeDelta({300, 60});
    auto& elsewhere = free.AddComponent<engine::Text>();
    elsewhere.SetText("elsewhere");

    for (int frame = 1; frame <= 3; ++frame) {
        Tick();
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(texts[i]->Image().RebuildCount(), i < frame ? 1 : 0) << i;
        EXPECT_EQ(gate->IsShown(), frame == 3);
        EXPECT_EQ(elsewhere.Image().RebuildCount(), 1);
    }
    EXPECT_NE(recording->Find("three"), nullptr);
}

// Where nothing paints (a headless run), a gate shows in the frame it wakes.
class HeldWithoutPainterTest : public testing_support::EngineTest {};

TEST_F(HeldWithoutPainterTest, AGateShowsAtOnce) {
    engine::GameObject& window = engine::CreateUIObject("Window", nullptr);
    auto& gate = window.AddComponent<engine::ShowWhenReady>();
    EXPECT_FALSE(gate.IsShown());
    Tick();
    EXPECT_TRUE(gate.IsShown());
}

} // namespace
