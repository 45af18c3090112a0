#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/EventTrigger.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/ScrollRect.h"
#include "engine/render/Camera.h"
#include "support/UiFixture.h"

namespace {

using testing_support::UiTest;

// Writes down the down and up events it takes.
class PressProbe : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override { Log.push_back("down@" + (data.PointerPress ? data.PointerPress->Name : std::string("none"))); }
    void OnPointerUp(engine::PointerEventData&) override { Log.push_back("up"); }
    std::vector<std::string> Log;
};

class EventSystemTest : public UiTest {
protected:
    EventSystemTest() {
        SetScreen(720, 1280);
        MakeEventSystem();
    }

    engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                               glm::vec2 size, std::vector<std::string>& clicks) {
        engine::Image& image = MakeImage(name, parent, {0, 0}, {0, 0}, size, position);
        engine::Button& button = image.GetGameObject().AddComponent<engine::Button>();
        button.OnClick().AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }
};

// What is drawn on top takes the tap: a later sibling over an earlier one, a canvas of a higher
// sorting order over a lower one, whatever the order they were made in.
TEST_F(EventSystemTest, TheTopmostElementTakesTheClick) {
    std::vector<std::string> clicks;
    engine::Canvas& over = MakeCanvas("Over", 5);
    engine::Canvas& under = MakeCanvas("Under", 0);
    MakeButton("under-first", under.GetGameObject(), {200, 200}, {200, 200}, clicks);
    MakeButton("under-second", under.GetGameObject(), {250, 250}, {200, 200}, clicks);
    MakeButton("over", over.GetGameObject(), {500, 500}, {200, 200}, clicks);
    MakeButton("under-far", under.GetGameObject(), {550, 550}, {200, 200}, clicks);
    Tick();

    Tap({120, 120}); // only the first
    Tap({260, 260}); // both under buttons: the later sibling
    Tap({560, 560}); // the higher canvas over the later-made one
    Tap({640, 640}); // only the far one
    Tap({20, 1200}); // nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"under-first", "under-second", "over", "under-far"}));
}

// A full-screen dimmer above a button takes the tap; under a group that does not block raycasts
// it lets the tap through; a non-interactable group keeps its buttons from clicking.
TEST_F(EventSystemTest, CanvasGroupsBlockOrLetTapsThrough) {
    std::vector<std::string> clicks;
    engine::Canvas& canvas = MakeCanvas("Canvas");
    MakeButton("button", canvas.GetGameObject(), {360, 640}, {200, 200}, clicks);
    engine::Image& dimmer = MakeImage("dimmer", canvas.GetGameObject(), {0, 0}, {1, 1}, {0, 0});
    auto& group = dimmer.GetGameObject().AddComponent<engine::CanvasGroup>();
    Tick();

    Tap({360, 640});
    EXPECT_TRUE(clicks.empty()) << "the dimmer lies over the button";

    group.BlocksRaycasts = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});

    // Not raycast targets lets through too; a group on the button that is not interactable
    // turns its clicks off while it still blocks what lies beneath.
    group.BlocksRaycasts = true;
    dimmer.RaycastTarget = false;
    auto& buttonGroup = canvas.GetGameObject().FindChild("button")->AddComponent<engine::CanvasGroup>();
    buttonGroup.Interactable = false;
    Tap({360, 640});
    EXPECT_EQ(clicks.size(), 1u);
    buttonGroup.Interactable = true;
    Tap({360, 640});
    EXPECT_EQ(clicks.size(), 2u);
}

// The up reaches the element the press went down on, wherever the pointer is; the click only
// when it came up on that element. Moving past the drag threshold in a scroll view makes a drag,
// not a click; within the threshold it is still a click.
TEST_F(EventSystemTest, UpReachesThePressedElementAndDragsNeedTheThreshold) {
    std::vector<std::string> clicks;
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Button& button = MakeButton("button", canvas.GetGameObject(), {360, 640}, {200, 200}, clicks);
    auto& probe = button.GetGameObject().AddComponent<PressProbe>();
    Tick();

    platform->PressMouse({360, 640});
    Tick();
    EXPECT_TRUE(button.IsPressed());
    // Pressed look: drawn at 95 % about its pivot.
    EXPECT_NEAR(Record("button").Rect.Width, 190.0f, 0.01f);
    EXPECT_NEAR(Record("button").Rect.Center().x, 360.0f, 0.01f);
    platform->MoveMouse({700, 50});
    Tick();
    platform->ReleaseMouse({700, 50});
    Tick();
    EXPECT_EQ(probe.Log, (std::vector<std::string>{"down@button", "up"}));
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(clicks.empty());
    EXPECT_NEAR(Record("button").Rect.Width, 200.0f, 0.01f);

    // A scroll view around the button: a small wobble still clicks, a long move drags.
    engine::EventSystem::Current()->PixelDragThreshold = 20;
    auto& scroll = canvas.GetGameObject().AddComponent<engine::ScrollRect>();
    (void)scroll;
    platform->PressMouse({360, 640});
    Tick();
    platform->MoveMouse({360, 655});
    Tick();
    platform->ReleaseMouse({360, 655});
    Tick();
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});

    platform->PressMouse({360, 640});
    Tick();
    platform->MoveMouse({360, 661});
    Tick();
    EXPECT_FALSE(button.IsPressed()) << "the drag lets the button go";
    platform->ReleaseMouse({360, 661});
    Tick();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(probe.Log.back(), "up");
}

// Listeners run in the order added, over a snapshot: one added while the click runs waits for
// the next click, one removed while it runs is skipped; a listener that throws is logged and the
// others still run; one whose owner is freed is dropped.
TEST_F(EventSystemTest, ClickListenersRunInOrderOverASnapshot) {
    std::vector<std::string> calls;
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& image = MakeImage("button", canvas.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    engine::Button& button = image.GetGameObject().AddComponent<engine::Button>();
    engine::GameObject& owner = engine::CreateGameObject("Owner");

    engine::Button::ClickEvent::ListenerId third = 0;
    button.OnClick().AddListener([&] { calls.push_back("first"); });
    button.OnClick().AddListener([&] {
        calls.push_back("second");
        button.OnClick().RemoveListener(third);
        button.OnClick().AddListener([&] { calls.push_back("added"); });
        throw std::runtime_error("a broken handler");
    });
    third = button.OnClick().AddListener([&] { calls.push_back("third"); });
    button.OnClick().AddListener(owner, [&] { calls.push_back("owned"); });
    button.OnClick().AddListener([&] { calls.push_back("last"); });
    Tick();

    Tap({360, 640});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "owned", "last"}));

    calls.clear();
    engine::Destroy(owner);
    Tick();
    Tap({360, 640});
    // "second" adds another "added" each time it runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "last", "added"}));
    EXPECT_FALSE(button.OnClick().RemoveListener(third));

    // Not interactable: nothing runs.
    calls.clear();
    button.SetInteractable(false);
    Tap({360, 640});
    EXPECT_TRUE(calls.empty());
}

// A world-space canvas is hit through the game camera, and over it the screen overlay still wins.
TEST_F(EventSystemTest, WorldSpaceElementsAreHitThroughTheCamera) {
    engine::GameObject& cameraObject = engine::CreateGameObject("Main Camera");
    cameraObject.Tag = engine::Camera::MAIN_CAMERA_TAG;
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().OrthographicSize = 6.4f; // 100 pixels a unit
    std::vector<std::string> clicks;
    engine::Canvas& world = MakeCanvas("World");
    world.SetRenderMode(engine::RenderMode::WorldSpace);
    world.GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.01f));
    world.GetGameObject().GetTransform().SetPosition(glm::vec3(0.0f));
    world.GetRectTransform().SetSizeDelta({100, 100});
    // The canvas's 100-unit rectangle is centred on the origin; the button, 100 units (one world
    // unit) wide, centred 100 units right and up of its lower left corner: world 0.5 to 1.5.
    MakeButton("sign", world.GetGameObject(), {150, 150}, {100, 100}, clicks);
    Tick();
    Tap({360 + 100, 640 + 100});
    Tap({360 + 30, 640 + 30});
    EXPECT_EQ(clicks, std::vector<std::string>{"sign"});

    engine::Canvas& overlay = MakeCanvas("Overlay", 1);
    MakeImage("cover", overlay.GetGameObject(), {0, 0}, {1, 1}, {0, 0});
    Tick();
    Tap({360 + 100, 640 + 100});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventSystemTest, EventTriggerEntriesRunForTheirEvent) {
    std::vector<std::string> calls;
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& background = MakeImage("background", canvas.GetGameObject(), {0, 0}, {1, 1}, {0, 0});
    auto& trigger = background.GetGameObject().AddComponent<engine::EventTrigger>();
    trigger.AddTrigger(engine::EventTriggerType::PointerDown, [&](engine::PointerEventData&) { calls.push_back("down"); });
    trigger.AddTrigger(engine::EventTriggerType::PointerClick, [&](engine::PointerEventData& data) {
        calls.push_back("click@" + std::to_string(static_cast<int>(data.Position.x)));
    });
    // A click callback that appends entries (moving the list in memory) while it runs: the new
    // entries wait for the next click.
    trigger.AddTrigger(engine::EventTriggerType::PointerClick, [&](engine::PointerEventData&) {
        calls.push_back("grow");
        for (int i = 0; i < 8; ++i)
            trigger.AddTrigger(engine::EventTriggerType::PointerUp, [&](engine::PointerEventData&) { calls.push_back("up"); });
    });
    Tick();
    Tap({100, 100});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "click@100", "grow"}));
    calls.clear();
    Tap({100, 100});
    EXPECT_EQ(calls.size(), 3u + 8u) << "eight ups from the first click, none yet from the second";
}

// An element freed while it is pressed takes no up and no click, and nothing reads it.
TEST_F(EventSystemTest, AnElementFreedWhilePressedIsForgotten) {
    std::vector<std::string> clicks;
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Button& button = MakeButton("button", canvas.GetGameObject(), {360, 640}, {200, 200}, clicks);
    Tick();
    platform->PressMouse({360, 640});
    Tick();
    engine::Destroy(button.GetGameObject());
    Tick();
    platform->ReleaseMouse({360, 640});
    Tick();
    EXPECT_TRUE(clicks.empty());
}

} // namespace
