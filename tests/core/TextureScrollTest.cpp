/*
 * Checks three components that scroll a material's main texture offset, in game time that moves
 * only when a test calls Tick. Each test builds a strip, adds a scroller, sets its public fields
 * before the first frame, ticks, and reads the offset back from the renderer's material. Because a
 * frame is a quarter second, expected offsets are speed times the tick count divided by four.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/FXUVAnimation.h"
#include "core/Tex_scroll.h"
#include "core/UVOffset.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace {

// Frames of a quarter second add up exactly in floats, so offsets compare without drift.
class TextureScrollTest : public testing_support::EngineTest {
protected:
    TextureScrollTest() : EngineTest(0.25f) {}

    // The start offset is written before any scroller is attached, so a component that remembers
    // its starting point finds it there.
    engine::SpriteRenderer& MakeStrip(glm::vec2 startOffset = glm::vec2(0.0f)) {
        engine::GameObject& object = engine::CreateGameObject("strip");
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.GetMaterial().SetMainTextureOffset(startOffset);
        return renderer;
    }
};

TEST_F(TextureScrollTest, FXUVAnimationScrollsFromTheStartOffsetForwardOrBackward) {
    for (const bool reverse : {false, true}) {
        engine::SpriteRenderer& renderer = MakeStrip({0.2f, 0.0f});
        auto& fx = renderer.GetGameObject().AddComponent<game::FXUVAnimation>();
        fx.m_arrvTextureScroll = {{0.5f, 0.0f}};
        fx.m_bReverse = reverse;
        Tick(8);
        // An assert, since the offsets below mean nothing unless exactly 8 * 0.25 = 2 seconds have
        // passed.
        ASSERT_FLOAT_EQ(fx.Time(), 2.0f);
        const glm::vec2 offset = renderer.GetMaterial().MainTextureOffset();
        // Two seconds at 0.5 travel 1.0, so from 0.2 the strip ends at 1.2 forward and at -0.8 in
        // reverse. Neither value is wrapped into 0..1.
        EXPECT_FLOAT_EQ(offset.x, reverse ? -0.8f : 1.2f) << "reverse " << reverse;
        EXPECT_FLOAT_EQ(offset.y, 0.0f);
        // The next pass makes another object with the same name, so this one is destroyed and a
        // frame is run first.
        engine::Destroy(renderer.GetGameObject());
        Tick();
    }
}

TEST_F(TextureScrollTest, FXUVAnimationWithoutSpeedsStaysIdleAndExtraSpeedsAreIgnored) {
    engine::SpriteRenderer& idleStrip = MakeStrip({0.3f, 0.1f});
    auto& idle = idleStrip.GetGameObject().AddComponent<game::FXUVAnimation>();
    engine::SpriteRenderer& extraStrip = MakeStrip();
    auto& extra = extraStrip.GetGameObject().AddComponent<game::FXUVAnimation>();
    // Four ticks make one second, so the first speed gives (0, 1). Had the second entry counted
    // too, 9 would show up in both axes.
    extra.m_arrvTextureScroll = {{0.0f, 1.0f}, {9.0f, 9.0f}};
    Tick(4);
    EXPECT_FALSE(idle.Running());
    EXPECT_FLOAT_EQ(idle.Time(), 0.0f);
    EXPECT_EQ(idleStrip.GetMaterial().MainTextureOffset(), glm::vec2(0.3f, 0.1f));
    EXPECT_EQ(extraStrip.GetMaterial().MainTextureOffset(), glm::vec2(0.0f, 1.0f));
}

TEST_F(TextureScrollTest, FXUVAnimationClockStandsStillAtTimeScaleZero) {
    engine::SpriteRenderer& renderer = MakeStrip();
    auto& fx = renderer.GetGameObject().AddComponent<game::FXUVAnimation>();
    fx.m_arrvTextureScroll = {{1.0f, 0.0f}};
    Tick(2);
    engine::Time::SetTimeScale(0.0f);
    Tick(4);
    // Only the two ticks before the scale change count: 2 * 0.25 = 0.5. The four later frames add
    // nothing.
    EXPECT_FLOAT_EQ(fx.Time(), 0.5f);
    // The time scale is static state of Time, not of this fixture object, so it is put back to
    // normal.
    engine::Time::SetTimeScale(1.0f);
}

// The offset follows the game clock: after 2 s at 0.5 units a second it stands at 1.
TEST_F(TextureScrollTest, UVOffsetMovesAlongXWithScrollYAndAlongYWithoutIt) {
    engine::SpriteRenderer& horizontal = MakeStrip();
    horizontal.GetGameObject().AddComponent<game::UVOffset>();
    engine::SpriteRenderer& vertical = MakeStrip();
    vertical.GetGameObject().AddComponent<game::UVOffset>().scrollY = false;
    Tick(8);
    ASSERT_DOUBLE_EQ(engine::Time::ScaledTime(), 2.0);
    EXPECT_EQ(horizontal.GetMaterial().MainTextureOffset(), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(vertical.GetMaterial().MainTextureOffset(), glm::vec2(0.0f, 1.0f));
}

TEST_F(TextureScrollTest, TexScrollMovesSideways) {
    engine::SpriteRenderer& renderer = MakeStrip({0.0f, 0.7f});
    renderer.GetGameObject().AddComponent<game::Tex_scroll>();
    Tick(8);
    const glm::vec2 offset = renderer.GetMaterial().MainTextureOffset();
    EXPECT_FLOAT_EQ(offset.x, 0.2f);
    // The starting y of 0.7 is gone: this scroller writes the whole offset and does not add to
    // what the material had.
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
}

} // namespace
