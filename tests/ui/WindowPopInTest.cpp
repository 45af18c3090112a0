#include <gtest/gtest.h>

#include "engine/gui/ShowWhenReady.h"
#include "engine/object/Transform.h"
#include "support/UiFixture.h"
#include "ui/WindowPopIn.h"

namespace {

using testing_support::UiTest;

// A window held back until its pictures are made keeps its panel at the pop-in's first size,
// which is the size they are made at, and plays the whole pop-in once it shows.
TEST_F(UiTest, AWindowPopsInOnceItShows) {
    SetScreen(720, 1280);
    bool ready = false;
    recording->Ready = [&](const engine::DrawRequest& request) { return ready || !request.Picture; };
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::GameObject& window = engine::CreateUIObject("Window", &canvas.GetGameObject());
    auto& gate = window.AddComponent<engine::ShowWhenReady>();
    engine::Image& panel = MakeImage("panel", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
    panel.GetGameObject().AddComponent<game::WindowPopIn>();
    const engine::Transform& transform = panel.GetGameObject().GetTransform();

    Tick(5);
    EXPECT_FALSE(gate.IsShown());
    EXPECT_FLOAT_EQ(transform.LocalScale().x, game::WindowPopIn::START_SCALE);
    ready = true;
    Tick();
    ASSERT_TRUE(gate.IsShown());
    EXPECT_FLOAT_EQ(Record("panel").Rect.Width, 400.0f * game::WindowPopIn::START_SCALE);
    Tick(3);
    EXPECT_GT(transform.LocalScale().x, game::WindowPopIn::START_SCALE) << "the pop-in plays";
    EXPECT_LT(transform.LocalScale().x, 1.0f) << "from its start";
    Tick(30);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
}

} // namespace
