/*
 * Checks that the loading card and the lobby line up on several screen shapes. The test sets the
 * platform's screen first and boots afterwards, so that start-up already runs at the tested size,
 * then finds both screens in the running scene and compares the rectangles of their children.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "engine/gui/RectTransform.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "ui/GuiInitialLoading.h"
#include "ui/PanelLobbyMain.h"

namespace {

struct Shape {
    int Width, Height;
};

class StartUpScreens : public testing_support::GameTest, public ::testing::WithParamInterface<Shape> {
protected:
    // Finds the child by its path and spans a rectangle between two opposite world corners, 0 and
    // 2. A missing child fails the test but returns a default rectangle, so the remaining checks
    // still run instead of reading through a null pointer.
    static engine::Rect ScreenRect(engine::GameObject& root, const std::string& path) {
        engine::GameObject* element = root.FindChild(path);
        EXPECT_NE(element, nullptr) << path;
        if (!element) return {};
        const auto corners = engine::EnsureRectTransform(*element).GetWorldCorners();
        return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};

// The loading card fades out over the lobby: its title lies exactly on the lobby's, so the fade
// shows one title changing, and its bar's card stays below every one of the lobby's buttons.
TEST_P(StartUpScreens, TheLoadingCardsTitleLiesOnTheLobbysAndItsBarBelowTheButtons) {
    const Shape shape = GetParam();
    platform->SetScreen(engine::ScreenInfo{shape.Width, shape.Height, 160.0f,
                                           {0.0f, 0.0f, static_cast<float>(shape.Width), static_cast<float>(shape.Height)}});
    Boot();
    engine::GameObject& loading = engine::FindObjectOfType<game::GuiInitialLoading>()->GetGameObject();
    engine::GameObject& lobby = engine::FindObjectOfType<game::PanelLobbyMain>()->GetGameObject();
    const engine::Rect cardTitle = ScreenRect(loading, "Panel/Title");
    const engine::Rect lobbyTitle = ScreenRect(lobby, "Title");
    EXPECT_NEAR(cardTitle.X, lobbyTitle.X, 0.5f);
    EXPECT_NEAR(cardTitle.Y, lobbyTitle.Y, 0.5f);
    EXPECT_NEAR(cardTitle.Width, lobbyTitle.Width, 0.5f);
    EXPECT_NEAR(cardTitle.Height, lobbyTitle.Height, 0.5f);

    const float cardTop = ScreenRect(loading, "Panel/LoadingProgress").YMax();
    // Y grows upwards, so the card's top edge must not rise above the bottom edge of a lobby
    // element; 0.5 is left for rounding.
    for (const char* button : {"Start", "Ranking", "MoreGames", "RankingLabel", "MoreGamesLabel", "Hearts"})
        EXPECT_LE(cardTop, ScreenRect(lobby, button).YMin() + 0.5f) << button << " at " << shape.Width << "x" << shape.Height;
}

// The first two shapes are 9:16 at different sizes, 480x1000 is narrower than that, and 1280x720
// is landscape.
INSTANTIATE_TEST_SUITE_P(Screens, StartUpScreens,
                         ::testing::Values(Shape{720, 1280}, Shape{540, 960}, Shape{480, 1000}, Shape{1280, 720}));

} // namespace
