#include <gtest/gtest.h>

#include "core/ResourceManager.h"
#include "engine/render/Picture.h"
#include "game/GameBackground.h"
#include "game/GameBg.h"
#include "game/GameFixture.h"

namespace {

// The lobby rasterises every background at the size the play view draws it, so a view rising
// through all eleven of them makes no picture again.
class BackgroundWarmUp : public testing_support::GameTest {};

TEST_F(BackgroundWarmUp, EveryBackgroundIsRasterisedOnceBeforeItShows) {
    platform->UseRecordingPainter();
    Boot();
    Tick(15);
    auto* resources = game::ResourceManager::Instance();
    auto rasters = [&](int id) { return resources->GetBackgroundSprite(id)->SpriteBackground->GetTexture()->RasterCount(); };
    for (int id = 0; id <= 10; ++id) EXPECT_EQ(rasters(id), 1) << "background " << id;

    // The development scroll raises the view for ever; four times faster it passes the last
    // background in a few hundred frames.
    engine::Time::SetTimeScale(4.0f);
    Game().StartCoroutine(Game().ScrollTest());
    auto* strip = game::GameBg::Instance()->Background();
    TickUntil([&] { return strip->CurrentBgOrder() >= 13; }, 3000);
    for (int id = 0; id <= 10; ++id) EXPECT_EQ(rasters(id), 1) << "background " << id;
}

} // namespace
