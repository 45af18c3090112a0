/*
 * Checks how a UI element's size and place follow from its parent's rectangle, its anchors, pivot,
 * size delta and anchored position. The tests hang children under one shared root panel, change
 * the layout values of either side and compare local rectangles, local positions and world
 * corners. An element's rectangle is measured from its own pivot, while its local position runs
 * from the parent's pivot to its own. The later tests replace a plain transform and change
 * parents, where either the world place or the anchored position has to survive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"
#include "engine/object/GameObject.h"
#include "engine/gui/RectTransform.h"
#include "support/GeometryMatchers.h"

namespace {

using engine::RectTransform;
using testing_support::IsNear;

// A 400 x 300 root panel with its pivot in the middle: its rectangle runs from (-200, -150).
class RectTransformTest : public testing_support::EngineTest {
protected:
    RectTransformTest() : panelObject(engine::CreateUIObject("Panel", nullptr)), panel(RectOf(panelObject)) {
        panel.SetSizeDelta({400.0f, 300.0f});
    }

    // Static, so the constructor can use it while the members are still being initialised. The
    // cast is unchecked and needs an object that has a RectTransform.
    static RectTransform& RectOf(engine::GameObject& object) {
        return static_cast<RectTransform&>(object.GetTransform());
    }

    // A null parent means the panel, so this helper does not make root elements.
    RectTransform& Child(const std::string& name, engine::GameObject* parent = nullptr) {
        return RectOf(engine::CreateUIObject(name, parent ? parent : &panelObject));
    }

    // Must stay declared before panel: members are initialised in declaration order, and panel is
    // taken from this object.
    engine::GameObject& panelObject;
    RectTransform& panel;
};

// Size is the anchors' span of the parent plus the size delta. The anchored position starts at a
// point between the anchors, chosen by the pivot. For the left half, the width is 0.5 * 400 = 200,
// and that point is x = -200 + 0.25 * 200 = -150, y = -150 + 0.75 * 300 = 75. The rectangle then
// begins at -0.25 * 200 = -50 and -0.75 * 300 = -225.
TEST_F(RectTransformTest, SizeAndPlaceFollowAnchorsPivotAndSizeDelta) {
    const struct {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        engine::Rect rect;
        glm::vec2 localPosition;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 50.0f}, {10.0f, 20.0f},
         {-50.0f, -25.0f, 100.0f, 50.0f}, {10.0f, 20.0f}},
        {"stretched with a margin", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-20.0f, -10.0f}, {0.0f, 0.0f},
         {-190.0f, -145.0f, 380.0f, 290.0f}, {0.0f, 0.0f}},
        {"top right corner", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {80.0f, 40.0f}, {-5.0f, -77.0f},
         {-80.0f, -40.0f, 80.0f, 40.0f}, {195.0f, 73.0f}},
        {"bottom strip", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {0.0f, 10.0f},
         {-200.0f, 0.0f, 400.0f, 60.0f}, {0.0f, -140.0f}},
        {"left half, pivot off centre", {0.0f, 0.0f}, {0.5f, 1.0f}, {0.25f, 0.75f}, {0.0f, 0.0f}, {0.0f, 0.0f},
         {-50.0f, -225.0f, 200.0f, 300.0f}, {-150.0f, 75.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& child = Child(c.what);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_THAT(child.GetRect(), IsNear(c.rect));
        EXPECT_THAT(glm::vec2(child.LocalPosition()), IsNear(c.localPosition));
    }
    // A root element has its size delta as its size.
    EXPECT_EQ(panel.GetRect(), (engine::Rect{-200.0f, -150.0f, 400.0f, 300.0f}));
}

// The anchored position is the value that is kept; the local position is worked out again from it
// whenever anchors, pivot or parent rectangle change.
TEST_F(RectTransformTest, AnchoredPositionIsKeptWhenAnchorsPivotOrParentChange) {
    RectTransform& button = Child("Button");
    // Placed through the plain transform, as a scene builder does, then pinned to the top right.
    engine::Transform& asTransform = button;
    // With the anchors still in the middle of the panel, local and anchored position are the same,
    // so this also sets the anchored position to (-5, -77).
    asTransform.SetLocalPosition({-5.0f, -77.0f, 3.0f});
    button.SetAnchorMin({1.0f, 1.0f});
    button.SetAnchorMax({1.0f, 1.0f});
    button.SetPivot({1.0f, 1.0f});
    EXPECT_EQ(button.AnchoredPosition(), glm::vec2(-5.0f, -77.0f));
    // The panel's top right corner is (200, 150), which gives (195, 73); z has no part in
    // anchoring and stays 3.
    EXPECT_THAT(button.LocalPosition(), IsNear(glm::vec3(195.0f, 73.0f, 3.0f)));

    RectTransform& fill = Child("Fill");
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({1.0f, 1.0f});
    fill.SetSizeDelta({0.0f, 0.0f});

    // The panel grows: the pinned button moves with the corner, the fill grows with the panel.
    panel.SetSizeDelta({600.0f, 500.0f});
    // The corner is now at (300, 250), so the same (-5, -77) leads to (295, 173).
    EXPECT_THAT(button.LocalPosition(), IsNear(glm::vec3(295.0f, 173.0f, 3.0f)));
    EXPECT_THAT(fill.GetRect(), IsNear(engine::Rect{-300.0f, -250.0f, 600.0f, 500.0f}));
    // A new pivot of the panel moves its rectangle, and the children with it.
    panel.SetPivot({0.0f, 0.0f});
    // Measured from the panel's lower left, the corner is at (600, 500). The panel itself stays at
    // the origin, so that is where the fill's lower left corner lies.
    EXPECT_THAT(button.LocalPosition(), IsNear(glm::vec3(595.0f, 423.0f, 3.0f)));
    EXPECT_THAT(fill.GetWorldCorners()[0], IsNear(glm::vec3(0.0f)));
}

// Setting one offset must leave the other corner in place, although both size and anchored
// position change. The uneven pivot matters here: a wrong share of the change on either side would
// show up in the corners.
TEST_F(RectTransformTest, OffsetsMoveOneCornerEach) {
    RectTransform& child = Child("Child");
    child.SetAnchorMin({0.0f, 0.0f});
    child.SetAnchorMax({1.0f, 1.0f});
    child.SetPivot({0.2f, 0.7f});
    child.SetOffsetMin({10.0f, 20.0f});
    child.SetOffsetMax({-30.0f, -40.0f});
    EXPECT_THAT(child.OffsetMin(), IsNear(glm::vec2(10.0f, 20.0f)));
    EXPECT_THAT(child.OffsetMax(), IsNear(glm::vec2(-30.0f, -40.0f)));
    const auto corners = child.GetWorldCorners();
    // The panel's corners plus the offsets: (-200 + 10, -150 + 20) and (200 - 30, 150 - 40).
    EXPECT_THAT(corners[0], IsNear(glm::vec3(-190.0f, -130.0f, 0.0f)));
    EXPECT_THAT(corners[2], IsNear(glm::vec3(170.0f, 110.0f, 0.0f)));
}

// Corners are scaled, then turned, then moved. The lower left (-50, -25) becomes (-100, -50), a
// quarter turn left makes it (50, -100), and adding (300, 400) gives (350, 300).
TEST_F(RectTransformTest, WorldCornersGoThroughScaleAndRotation) {
    panel.SetSizeDelta({100.0f, 50.0f});
    panel.SetPosition({300.0f, 400.0f, 0.0f});
    panel.SetLocalScale({2.0f, 2.0f, 1.0f});
    panel.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    const auto corners = panel.GetWorldCorners();
    // Lower left, upper left, upper right, lower right of the element, turned a quarter left.
    EXPECT_THAT(corners[0], IsNear(glm::vec3(350.0f, 300.0f, 0.0f)));
    EXPECT_THAT(corners[1], IsNear(glm::vec3(250.0f, 300.0f, 0.0f)));
    EXPECT_THAT(corners[2], IsNear(glm::vec3(250.0f, 500.0f, 0.0f)));
    EXPECT_THAT(corners[3], IsNear(glm::vec3(350.0f, 500.0f, 0.0f)));

    // A child in the corner lies where the parent's corner lies.
    RectTransform& child = Child("Corner");
    child.SetAnchorMin({0.0f, 0.0f});
    child.SetAnchorMax({0.0f, 0.0f});
    child.SetPivot({0.0f, 0.0f});
    child.SetAnchoredPosition({0.0f, 0.0f});
    EXPECT_THAT(child.Position(), IsNear(corners[0]));
}

// Swapping the transform keeps the local values, and the anchored position is derived from them.
TEST_F(RectTransformTest, ReplacingAPlainTransformKeepsThePlacement) {
    auto& object = engine::CreateGameObject("Label", &panelObject);
    object.GetTransform().SetLocalPosition({30.0f, 40.0f, 5.0f});
    object.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    panel.SetPivot({0.0f, 0.0f});  // the anchors' reference is now the panel's middle, not its pivot
    // Taken as a copy after the pivot change and before the swap, so it is the place the new
    // transform has to match.
    const glm::vec3 world = object.GetTransform().Position();

    RectTransform& rect = engine::EnsureRectTransform(object);
    EXPECT_EQ(&object.GetTransform(), &rect);
    EXPECT_EQ(object.GetComponent<RectTransform>(), &rect);
    // A second call finds the RectTransform already there and returns the same one.
    EXPECT_EQ(&engine::EnsureRectTransform(object), &rect);
    EXPECT_THAT(rect.LocalPosition(), IsNear(glm::vec3(30.0f, 40.0f, 5.0f)));
    // With its pivot at the lower left, the 400 x 300 panel has its middle at (200, 150), where
    // the default anchors lie.
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(glm::vec2(30.0f - 200.0f, 40.0f - 150.0f)));
    EXPECT_THAT(rect.Position(), IsNear(world));
    EXPECT_EQ(rect.LocalScale(), glm::vec3(2.0f, 3.0f, 1.0f));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredPosition) {
    auto& other = engine::CreateUIObject("Other", nullptr);
    RectOf(other).SetSizeDelta({50.0f, 50.0f});
    RectOf(other).SetPosition({1000.0f, 0.0f, 0.0f});

    RectTransform& kept = Child("Kept");
    kept.SetAnchoredPosition({12.0f, 34.0f});
    kept.GetGameObject().SetParent(&other);
    // By default SetParent keeps the world place, so the new parent at x 1000 does not move the
    // element.
    EXPECT_THAT(kept.Position(), IsNear(glm::vec3(12.0f, 34.0f, 0.0f)));

    RectTransform& laidOut = Child("LaidOut");
    laidOut.SetAnchorMin({1.0f, 1.0f});
    laidOut.SetAnchorMax({1.0f, 1.0f});
    laidOut.SetAnchoredPosition({-5.0f, -5.0f});
    // Passing false keeps the anchored position instead. The other panel's top right corner is
    // (1025, 25), so the element ends up at (1020, 20).
    laidOut.GetGameObject().SetParent(&other, false);
    EXPECT_EQ(laidOut.AnchoredPosition(), glm::vec2(-5.0f, -5.0f));
    EXPECT_THAT(laidOut.Position(), IsNear(glm::vec3(1020.0f, 20.0f, 0.0f)));
}

} // namespace
