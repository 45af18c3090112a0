/*
 * Tests weighted picks, signs and shuffling, then the conversion of positions between UI elements
 * and from the world into a canvas. Random results are made exact by a scoped script that answers
 * the engine's integer draws and counts them, so a test can check the bounds asked for as well as
 * the outcome. The canvas tests share a fixture with one canvas and one game camera, and compute
 * their expected values from the screen size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"
#include "core/MathUtility.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "support/GeometryMatchers.h"
#include "support/ScopedRandomInts.h"

namespace {

using game::MathUtility;

// The walk adds up weights until the sum exceeds the draw. For {2, 0, 3} the sums are 2, 2, 5:
// draw 1 stops at index 0, draw 2 passes both 2s and stops at index 2. A zero weight does not
// raise the sum, so it is not picked. When no sum exceeds the draw the result is -1.
TEST(MathUtility, RandomWeightedPicksTheFirstRunningSumAboveTheDraw) {
    const struct {
        std::vector<int> weights;
        int draw, index, draws;
    } cases[] = {
        {{1, 3}, 0, 0, 1}, {{1, 3}, 1, 1, 1},    {{1, 3}, 3, 1, 1},    {{0, 5}, 0, 1, 1},
        {{0, 5}, 4, 1, 1}, {{2, 0, 3}, 1, 0, 1}, {{2, 0, 3}, 2, 2, 1}, {{0, 0}, 0, -1, 1},
        {{}, 0, -1, 0},    {{7}, 6, 0, 1},
        // Weights that cancel out still draw and walk; a negative total draws nothing.
        {{5, -5}, 0, 0, 1}, {{-2, 1}, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.weights) + " with draw " + std::to_string(c.draw));
        const int total = std::accumulate(c.weights.begin(), c.weights.end(), 0);
        // The upper bound is exclusive, so a total of 7 allows draws up to 6. The script answers
        // even for the empty range of an all-zero list, which still costs one draw.
        testing_support::ScopedRandomInts script([&](int lo, int hi) {
            EXPECT_EQ(lo, 0);
            EXPECT_EQ(hi, total);
            return c.draw;
        });
        EXPECT_EQ(MathUtility::RandomWeighted(c.weights), c.index);
        // The count separates cases that share the result -1: {0, 0} draws once, while an empty
        // list and a negative total do not draw.
        EXPECT_EQ(script.Draws(), c.draws);
    }
}

TEST(MathUtility, FixedCountFormsWeighTheirArgumentsInOrder) {
    // The highest draw picks the last weight; a cache left over from a longer call would not.
    testing_support::ScopedRandomInts highest([](int lo, int hi) { return hi > lo ? hi - 1 : lo; });
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1, 1, 1, 1, 1), 6);
    // The seven-argument call comes first on purpose: if its weights were still counted here, the
    // total would be 7, the draw 6 and the index 6 instead of 1.
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1), 1);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1), 2);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1, 1), 3);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1, 1, 1), 4);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1, 1, 1, 1), 5);
    EXPECT_EQ(MathUtility::RandomWeighted(5, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(MathUtility::RandomWeighted(0, 0, 0, 0, 0, 0, 0), -1);
}

// A sum that wrapped around would turn negative and look like the negative total that quietly
// returns -1, so the overflow has to surface as an exception.
TEST(MathUtility, RandomWeightedRefusesWeightsBeyondTheIntRange) {
    EXPECT_THROW(MathUtility::RandomWeighted(std::vector<int>{INT32_MAX, 1}), std::overflow_error);
}

TEST(MathUtility, RandomSignMapsTheTwoDrawsToMinusAndPlusOne) {
    for (const auto& [draw, sign] : {std::pair{0, -1}, std::pair{1, 1}}) {
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by its name.
        testing_support::ScopedRandomInts script([draw = draw](int lo, int hi) {
            EXPECT_EQ(lo, 0);
            EXPECT_EQ(hi, 2);
            return draw;
        });
        EXPECT_EQ(MathUtility::RandomSign(), sign);
    }
}

TEST(MathUtility, ShuffleReordersWithoutLosingElements) {
    std::vector<int> empty;
    MathUtility::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"cat"};
    MathUtility::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"cat"});

    std::vector<int> ordered(10);
    std::iota(ordered.begin(), ordered.end(), 0);
    std::vector<bool> firstSeenAt(10, false);
    bool changed = false;
    // With an even shuffle one element misses the front in all 200 rounds with a chance of
    // 0.9^200, about 7e-10, so a failure here points to the shuffle and not to bad luck.
    for (int round = 0; round < 200; ++round) {
        std::vector<int> list = ordered;
        MathUtility::Shuffle(list);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), ordered.begin()));
        // Collected over all rounds, since a single shuffle may rightly return the original order.
        changed |= list != ordered;
        // The list holds 0 to 9, so the front value serves as the index.
        firstSeenAt[static_cast<size_t>(list.front())] = true;
    }
    EXPECT_TRUE(changed);
    // Every element reaches the front, so the front is not stuck outside the swaps.
    EXPECT_EQ(std::count(firstSeenAt.begin(), firstSeenAt.end(), true), 10);
}

// Shuffling has a random source of its own, so it does not use up draws that other code takes from
// the engine.
TEST(MathUtility, ShuffleDoesNotDrawFromTheEngine) {
    testing_support::ScopedRandomInts script([](int lo, int) { return lo; });
    std::vector<int> list{1, 2, 3, 4};
    MathUtility::Shuffle(list);
    EXPECT_EQ(script.Draws(), 0);
}

// A canvas on the 540 x 960 headless screen and a game camera at z -10 seeing 2 x 5 units high.
class MathUtilityCanvas : public testing_support::EngineTest {
protected:
    MathUtilityCanvas()
        : canvas(engine::CreateGameObject("Canvas").AddComponent<engine::Canvas>()),
          gameCamera(engine::CreateGameObject("Game Camera").AddComponent<engine::Camera>()) {
        // With a half height of 5 and a screen of 540 x 960, the half width is 5 * 540 / 960 =
        // 2.8125; the world corners used below come from this.
        gameCamera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    }

    // Both anchors are set to the same point, so `size` is the element's real size and
    // `anchoredPosition` is the offset of its pivot from that point in the parent.
    engine::RectTransform& Element(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 pivot,
                                   glm::vec2 anchoredPosition, glm::vec2 size) {
        auto& rect = static_cast<engine::RectTransform&>(engine::CreateUIObject("Element", &parent).GetTransform());
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(anchoredPosition);
        rect.SetSizeDelta(size);
        return rect;
    }

    engine::Canvas& canvas;
    engine::Camera& gameCamera;
};

TEST_F(MathUtilityCanvas, ConvertAnchoredPositionPutsThePivotOnTheOtherElement) {
    // `to` sits in a panel pinned to the bottom left; `from` hangs off the canvas centre.
    auto& from = Element(canvas.GetGameObject(), glm::vec2(0.5f), glm::vec2(0.5f), {100.0f, -200.0f}, {30.0f, 30.0f});
    auto& panel = Element(canvas.GetGameObject(), glm::vec2(0.0f), glm::vec2(0.0f), {50.0f, 60.0f}, {200.0f, 200.0f});
    // The panel's top right corner is at (50 + 200, 60 + 200) = (250, 260), and the offset of (5,
    // 5) puts this pivot at (255, 265). The result is counted from the same anchor, so the
    // expected value is (5, 5) plus the distance (115, 15).
    auto& to = Element(panel.GetGameObject(), glm::vec2(1.0f), glm::vec2(0.5f), {5.0f, 5.0f}, {20.0f, 20.0f});

    // From (370, 280) on the screen to (255, 265): 115 and 15 pixels away.
    EXPECT_THAT(MathUtility::ConvertAnchoredPosition(from, to, nullptr),
                testing_support::IsNear(glm::vec2(120.0f, 20.0f)));

    // Scaled overlays and camera canvases alike: applying the result lands `to` on `from`.
    auto& uiCamera = engine::CreateGameObject("UI Camera").AddComponent<engine::Camera>();
    uiCamera.GetTransform().SetPosition({50.0f, 50.0f, 0.0f});
    const struct {
        const char* what;
        engine::RenderMode mode;
        float scaleFactor;
        // Null for an overlay, whose positions are already screen pixels; a camera canvas needs
        // the camera that draws it.
        const engine::Camera* camera;
    } cases[] = {
        {"overlay at scale 2", engine::RenderMode::ScreenSpaceOverlay, 2.0f, nullptr},
        {"camera canvas", engine::RenderMode::ScreenSpaceCamera, 1.5f, &uiCamera},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.SetRenderMode(c.mode);
        canvas.SetWorldCamera(&uiCamera);
        canvas.SetScaleFactor(c.scaleFactor);
        // Moves the element away again, or the result of the previous case could hide a conversion
        // that does nothing.
        to.SetAnchoredPosition({5.0f, 5.0f});
        to.SetAnchoredPosition(MathUtility::ConvertAnchoredPosition(from, to, c.camera));
        EXPECT_THAT(to.Position(), testing_support::IsNear(from.Position()));
    }
}

TEST_F(MathUtilityCanvas, ConvertAnchoredPositionKeepsThePlaceWhenThePlaneIsMissed) {
    auto& from = Element(canvas.GetGameObject(), glm::vec2(0.5f), glm::vec2(0.5f), {100.0f, -200.0f}, {30.0f, 30.0f});
    auto& to = Element(canvas.GetGameObject(), glm::vec2(0.5f), glm::vec2(0.5f), {-40.0f, 8.0f}, {20.0f, 20.0f});
    // Turned edge-on, the element's plane runs parallel to the view ray through the overlay, so
    // there is no point where they meet. The present anchored position must come back unchanged,
    // which is why the comparison is exact.
    to.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    EXPECT_EQ(MathUtility::ConvertAnchoredPosition(from, to, nullptr), glm::vec2(-40.0f, 8.0f));
}

// Results are counted from the canvas centre in canvas units with z at 0. The view corner is half
// the screen, (270, 480), and scale factor 2 halves that. Without a source camera the point is
// read as screen pixels: (100 - 270, 200 - 480) = (-170, -280).
TEST_F(MathUtilityCanvas, WorldToScreenPositionLandsInTheCanvasPlane) {
    // A camera at z 10 looking further along +z has the overlay canvas behind it.
    auto& awayCamera = engine::CreateGameObject("Away Camera").AddComponent<engine::Camera>();
    awayCamera.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    const struct {
        const char* what;
        float scaleFactor;
        const engine::Camera* fromCamera;
        const engine::Camera* toCamera;
        glm::vec3 world, expected;
    } cases[] = {
        {"view centre", 1.0f, &gameCamera, nullptr, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"view corner", 1.0f, &gameCamera, nullptr, {2.8125f, 5.0f, 3.0f}, {270.0f, 480.0f, 0.0f}},
        {"view corner at scale 2", 2.0f, &gameCamera, nullptr, {-2.8125f, 5.0f, 0.0f}, {-135.0f, 240.0f, 0.0f}},
        {"no source camera", 1.0f, nullptr, nullptr, {100.0f, 200.0f, 7.0f}, {-170.0f, -280.0f, 0.0f}},
        {"canvas behind the camera", 1.0f, &gameCamera, &awayCamera, {2.8125f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.SetScaleFactor(c.scaleFactor);
        EXPECT_THAT(MathUtility::WorldToScreenPosition(&canvas, c.fromCamera, c.toCamera, c.world),
                    testing_support::IsNear(c.expected));
    }
    // A null canvas gives the zero vector, the same answer as a canvas plane that cannot be hit.
    EXPECT_EQ(MathUtility::WorldToScreenPosition(nullptr, &gameCamera, nullptr, {2.8125f, 5.0f, 0.0f}),
              glm::vec3(0.0f));
}

// The UI camera sits off to the side and sees a different height, yet the corner of the game view
// must still be (270, -480). An answer in world units would be near (101.7, -3), and forgetting
// the camera's place would show up as a shift.
TEST_F(MathUtilityCanvas, WorldToScreenPositionOnACameraCanvasCountsCanvasUnits) {
    auto& uiCamera = engine::CreateGameObject("UI Camera").AddComponent<engine::Camera>();
    uiCamera.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    uiCamera.OrthographicSize = 3.0f;
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&uiCamera);
    EXPECT_THAT(MathUtility::WorldToScreenPosition(&canvas, &gameCamera, &uiCamera, {2.8125f, -5.0f, 0.0f}),
                testing_support::IsNear(glm::vec3(270.0f, -480.0f, 0.0f)));
}

} // namespace
