/*
 * Builds small UI trees and checks the rectangles that the vertical list, the size fitter and the
 * scroll view give them. Objects are set up first, and Tick lets layout run before their
 * rectangles are compared; the text test also forces a rebuild to get sizes without a frame.
 * ScrollTest derives from LayoutTest and fills its content through the same Row helper, list and
 * fitter that the earlier tests check. Screen y grows upward, so the first row of a list has the
 * highest y.
 */
#include <gtest/gtest.h>

#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

namespace {

using testing_support::UiTest;

class LayoutTest : public UiTest {
protected:
    // The base constructor runs first, so ScrollTest already has this screen when it centres its
    // view at (360, 640).
    LayoutTest() { SetScreen(720, 1280); }

    // The cast is unchecked: the component must sit on an object whose transform is a
    // RectTransform.
    engine::RectTransform& Rect(engine::Component& component) {
        return static_cast<engine::RectTransform&>(component.GetTransform());
    }

    // The image starts at 10 x 10, so a different size seen by a test comes from the layout. The
    // height is given as a preference, which the list adds up, and not as a size delta.
    engine::GameObject& Row(engine::GameObject& parent, const std::string& name, float height) {
        engine::Image& image = MakeImage(name, parent, {0, 0}, {0, 0}, {10, 10});
        image.GetGameObject().AddComponent<engine::LayoutElement>().Preferred_Height = height;
        return image.GetGameObject();
    }
};

// A list stacks its children from the top inside its padding, spacing apart, stretched to its
// width; inactive children and those ignoring layout take no place.
TEST_F(LayoutTest, VerticalListStacksChildrenFromTheTop) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& list = MakeImage("list", canvas.GetGameObject(), {0, 0}, {0, 0}, {400, 600}, {200, 300});
    auto& layout = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    // Left, right, top, bottom: rows get 400 - 10 - 20 = 370 of width, and the first one starts at
    // 600 - 30 = 570.
    layout.Padding = {10, 20, 30, 0};
    layout.Spacing = 5;
    Row(list.GetGameObject(), "a", 100);
    Row(list.GetGameObject(), "hidden", 100).SetActive(false);
    Row(list.GetGameObject(), "b", 50);
    engine::GameObject& free = Row(list.GetGameObject(), "free", 70);
    free.GetComponent<engine::LayoutElement>()->IgnoreLayout = true;
    Row(list.GetGameObject(), "c", 20);
    Tick();

    // Row a spans 570 down to 470, b ends at 470 - 5 - 50 = 415 and c at 415 - 5 - 20 = 390. A
    // place kept for the hidden or the free row would push the later ones lower.
    EXPECT_EQ(Record("a").Rect, (engine::ScreenRect{10, 470, 370, 100}));
    EXPECT_EQ(Record("b").Rect, (engine::ScreenRect{10, 415, 370, 50}));
    EXPECT_EQ(Record("c").Rect, (engine::ScreenRect{10, 390, 370, 20}));
    EXPECT_FLOAT_EQ(layout.PreferredHeight(), 30 + 100 + 5 + 50 + 5 + 20);

    // The spare height now goes above the rows, so the last one rests on the bottom padding, which
    // is 0.
    layout.ChildAlignment = engine::TextAnchor::LowerLeft;
    Tick();
    EXPECT_EQ(Record("c").Rect.Y, 0.0f);
}

// A popup body that fits its text: after a new text and an immediate rebuild, the sizes are
// right in the same frame, before anything is drawn.
TEST_F(LayoutTest, ContentSizeFitterWithImmediateRebuild) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& body = MakeImage("body", canvas.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 100});
    body.SetSprite(nullptr);
    auto& layout = body.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.Padding = {20, 20, 20, 20};
    auto& fitter = body.GetGameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.VerticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::GameObject& messageObject = engine::CreateUIObject("message", &body.GetGameObject());
    engine::Text& message = messageObject.AddComponent<engine::Text>();
    message.FontSize = 32;
    message.SetText("Hello");
    Tick();
    // Taking off the top and bottom padding of 20 each leaves the height of the text alone.
    const float oneLine = Rect(body).GetRect().Height - 40.0f;
    EXPECT_GT(oneLine, 20.0f);
    EXPECT_LT(oneLine, 60.0f);

    // No Tick follows the new text before the sizes are read, so they can be right only through
    // the forced rebuild.
    message.SetText("A longer message that wraps over several lines of the popup 여러 줄로 나뉘는 긴 메시지");
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(body));
    const float several = Rect(body).GetRect().Height - 40.0f;
    EXPECT_GT(several, oneLine * 2.5f);
    // Only the vertical fit is set, so the body stays 500 wide and the text wraps at 500 - 20 - 20
    // = 460.
    EXPECT_FLOAT_EQ(Rect(message).GetRect().Width, 460.0f);
    EXPECT_NEAR(Rect(message).GetRect().Height, several, 0.01f);
}

class ScrollTest : public LayoutTest {
protected:
    ScrollTest() {
        MakeEventSystem();
        engine::Canvas& canvas = MakeCanvas("Canvas");
        // A 400 x 400 view at (160, 440) with 10 rows of 100 inside.
        engine::Image& view = MakeImage("view", canvas.GetGameObject(), {0, 0}, {0, 0}, {400, 400}, {360, 640});
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        engine::GameObject& contentObject = engine::CreateUIObject("content", &view.GetGameObject());
        content = &static_cast<engine::RectTransform&>(contentObject.GetTransform());
        // With anchors and pivot at the top, the content grows downward as rows are added. Its
        // anchored y is then the distance scrolled: 0 at the top, 1000 - 400 = 600 at the end.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1.0f});
        // On the stretched x axis a zero delta means the full width of the view; the fitter
        // supplies the height.
        content->SetSizeDelta({0, 0});
        auto& layout = contentObject.AddComponent<engine::VerticalLayoutGroup>();
        (void)layout;
        contentObject.AddComponent<engine::ContentSizeFitter>().VerticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) Row(contentObject, "row" + std::to_string(i), 100);
        scroll->SetContent(content);
        scroll->Movement = engine::ScrollRect::MovementType::Clamped;
        // One frame settles the heights, so a test body starts with content 1000 high, scrolled to
        // the top.
        Tick();
    }
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionAndClippedContent) {
    EXPECT_FLOAT_EQ(content->GetRect().Height, 1000.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    ASSERT_TRUE(Record("row0").Clip.has_value());
    EXPECT_EQ(*Record("row0").Clip, (engine::ScreenRect{160, 440, 400, 400}));

    scroll->SetVerticalNormalizedPosition(0.0f);
    Tick();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    // Scrolled by the full 600, the last row's lower edge meets the view's lower edge at 440.
    EXPECT_NEAR(Record("row9").Rect.Y, 440.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // The setter moves the content at once, without a Tick: half of the 600 range is 300.
    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 0.01f);

    // Rows outside the view take no tap: the clip counts for raycasts as well.
    EXPECT_EQ(engine::EventSystem::Current()->RaycastTop({360, 860}), nullptr);
    // The view ends at y 840. With 300 scrolled, row2 covers 840 to 940, so the point at 860 lies
    // on a row and is refused only because of the clip; 640 is the middle of the view.
    EXPECT_NE(engine::EventSystem::Current()->RaycastTop({360, 640}), nullptr);
}

TEST_F(ScrollTest, DragMovesTheContentAndAFlingSlowsDownWithinBounds) {
    // Drag up by 200 pixels over a few frames.
    platform->PressMouse({360, 500});
    Tick();
    // Five moves of 40 make the 200 pixels. A Tick after each spreads the drag over frames, so the
    // release has a speed to carry on with.
    for (int y = 540; y <= 700; y += 40) {
        platform->MoveMouse({360, static_cast<float>(y)});
        Tick();
    }
    EXPECT_NEAR(content->AnchoredPosition().y, 200.0f, 0.5f);
    platform->ReleaseMouse({360, 700});
    Tick();
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    Tick(10);
    const float later = content->AnchoredPosition().y;
    EXPECT_GT(later, released) << "the fling carries on";
    Tick(600);
    // The comparison is exact: the slowdown has to end at zero, not just come close to it.
    EXPECT_EQ(scroll->Velocity().y, 0.0f) << "and comes to rest";
    EXPECT_LE(content->AnchoredPosition().y, 600.0f + 0.01f) << "clamped at the bottom of the list";

    // Dragging beyond the top stays clamped.
    scroll->SetVerticalNormalizedPosition(1.0f);
    platform->PressMouse({360, 700});
    Tick();
    platform->MoveMouse({360, 400});
    Tick();
    // Pulling down by 300 from the top would leave the content at -300 if it were not clamped.
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.01f);
    platform->ReleaseMouse({360, 400});
    Tick();
}

} // namespace
