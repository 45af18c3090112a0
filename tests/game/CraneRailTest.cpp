#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Picture.h"
#include "game/CraneRail.h"
#include "scenes/InGameScene.h"

namespace {

using CraneState = game::GameManager::CraneState;

// A window shape and the half width of its play column in world units (the view is 12.8 high).
struct Shape {
    int Width, Height;
    float HalfColumn;
};

constexpr Shape TALL_NARROW{480, 1000, 12.8f * 0.48f * 0.5f}; // the column is the whole window
constexpr Shape PHONE{540, 960, 3.6f};
constexpr Shape REFERENCE{720, 1280, 3.6f};
constexpr Shape LANDSCAPE{1280, 720, 3.6f}; // a centred 9:16 column between side bars

class CraneInColumn : public testing_support::GameTest {
protected:
    void Resize(const Shape& shape) {
        platform->SetScreen(engine::ScreenInfo{shape.Width, shape.Height, 160.0f,
                                               {0.0f, 0.0f, static_cast<float>(shape.Width), static_cast<float>(shape.Height)}});
    }

    static engine::Rect Union(const std::vector<engine::SpriteRenderer*>& renderers) {
        float lo = 1e9f, hi = -1e9f;
        for (const engine::SpriteRenderer* r : renderers) {
            lo = std::min(lo, r->WorldBounds().XMin());
            hi = std::max(hi, r->WorldBounds().XMax());
        }
        return engine::Rect{lo, 0.0f, hi - lo, 0.0f};
    }

    // The crane's own pictures (its body and cable), without the animal it holds.
    std::vector<engine::SpriteRenderer*> CranePictures() {
        std::vector<engine::SpriteRenderer*> pictures;
        for (const auto& child : Game().AnimalMachine()->GetGameObject().FindChild("Art")->Children())
            if (auto* renderer = child->GetComponent<engine::SpriteRenderer>(); renderer && child->ActiveSelf())
                pictures.push_back(renderer);
        return pictures;
    }

    std::vector<engine::SpriteRenderer*> RailPictures() {
        std::vector<engine::SpriteRenderer*> pictures;
        for (auto* renderer : engine::FindObjectOfType<game::CraneRail>()->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>())
            pictures.push_back(renderer);
        return pictures;
    }

    // Swings the crane over both ends and checks at every frame that neither the crane nor the
    // animal it holds passes the column's edge by more than a fifth of an animal, and that the
    // crane is no wider than the animal, with the claw closed and, after a drop, open.
    void ExpectSwingInsideColumn(const Shape& shape) {
        const float width = Game().AnimalSize().x;
        const float allowed = shape.HalfColumn + 0.2f * width + 1e-3f;
        bool reachedLeft = false, reachedRight = false;
        for (int frame = 0; frame < 150; ++frame) {
            Tick();
            const engine::Rect crane = Union(CranePictures());
            EXPECT_LE(crane.Width, width + 1e-3f) << "the crane is no wider than its animal";
            EXPECT_GE(crane.XMin(), -allowed) << shape.Width << "x" << shape.Height << " frame " << frame;
            EXPECT_LE(crane.XMax(), allowed) << shape.Width << "x" << shape.Height << " frame " << frame;
            const float x = CraneX();
            EXPECT_NEAR((crane.XMin() + crane.XMax()) * 0.5f, x, 1e-3f) << "the crane hangs from its centre";
            if (const game::AnimalForStack* held = Game().AnimalMachine()->CurrentAnimalForStack()) {
                const float animalX = held->GetTransform().Position().x;
                EXPECT_LE(std::abs(animalX) + width * 0.5f, allowed) << "frame " << frame;
                EXPECT_NEAR(animalX, x, 1e-3f) << "the animal hangs under the rope";
            }
            reachedLeft |= x <= Game().CraneMoveLimitLeft() + 1e-4f;
            reachedRight |= x >= Game().CraneMoveLimitRight() - 1e-4f;
        }
        EXPECT_TRUE(reachedLeft && reachedRight) << "the swing reached both ends";
        // Open: the drop pose's picture.
        DropAt(0.0f);
        Tick(3);
        const engine::Rect open = Union(CranePictures());
        EXPECT_LE(open.Width, width + 1e-3f) << "the open claw is no wider than the animal";
    }

    void ExpectRailSpansTheColumn(const Shape& shape) {
        const engine::Rect rail = Union(RailPictures());
        EXPECT_NEAR(rail.XMin(), -shape.HalfColumn, 1e-3f) << shape.Width << "x" << shape.Height;
        EXPECT_NEAR(rail.XMax(), shape.HalfColumn, 1e-3f) << shape.Width << "x" << shape.Height;
        EXPECT_NEAR(Game().PlayColumnLeft(), -shape.HalfColumn, 1e-3f);
        EXPECT_NEAR(Game().PlayColumnRight(), shape.HalfColumn, 1e-3f);
    }
};

class CraneInColumnShapes : public CraneInColumn, public ::testing::WithParamInterface<Shape> {};

TEST_P(CraneInColumnShapes, TheRailSpansTheColumnAndTheSwingStaysWithinAFifthOfAnAnimal) {
    Resize(GetParam());
    Boot();
    SkipTutorial();
    StartGame();
    ExpectRailSpansTheColumn(GetParam());
    ExpectSwingInsideColumn(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, CraneInColumnShapes, ::testing::Values(TALL_NARROW, PHONE, REFERENCE, LANDSCAPE));

// A window resized in the lobby plays its next game in a column fitted to the new size, and
// the rail follows; resizing back restores the first column.
TEST_F(CraneInColumn, AWindowResizedBetweenGamesPlaysTheNextGameInTheNewColumn) {
    Resize(REFERENCE);
    Boot();
    SkipTutorial();
    for (const Shape& shape : {TALL_NARROW, LANDSCAPE, REFERENCE}) {
        Resize(shape);
        Tick(3);
        StartGame();
        const float margin = 0.3f * Game().AnimalSize().x;
        EXPECT_NEAR(Game().CraneMoveLimitLeft(), -shape.HalfColumn + margin, 1e-3f) << shape.Width << "x" << shape.Height;
        EXPECT_NEAR(Game().CraneMoveLimitRight(), shape.HalfColumn - margin, 1e-3f) << shape.Width << "x" << shape.Height;
        ExpectRailSpansTheColumn(shape);
        ExpectSwingInsideColumn(shape);
        Game().IsNextGoLobby = true;
        TickUntil([&] { return Game().GetAppState() == game::AppState::Lobby; });
    }
}

// What swings on the crane is no wider than an animal's body: every animal's hold and drop
// pictures draw nothing beside the body's box (x 10 to 160 of 170), so an animal at the end of
// the swing passes the column's edge by the fifth of its width the margins allow and no more.
TEST(AnimalPictures, HeldAnimalsDrawNothingBesideTheirBody) {
    for (const std::string& kind : game::InGameScene::AnimalKinds()) {
        for (const char* pose : {"hold", "drop"}) {
            const std::string path = "art/animals/" + kind + "_" + pose + ".svg";
            const auto picture = engine::Picture::Load(path);
            ASSERT_NE(picture, nullptr) << path;
            SDL_Surface* pixels = picture->Raster(170, 160);
            ASSERT_NE(pixels, nullptr) << path;
            ASSERT_EQ(pixels->format->BytesPerPixel, 4);
            int left = 170, right = -1;
            for (int y = 0; y < pixels->h; ++y) {
                const auto* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
                for (int x = 0; x < pixels->w; ++x) {
                    Uint8 r, g, b, a;
                    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], pixels->format, &r, &g, &b, &a);
                    if (a < 32) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            EXPECT_GE(left, 9) << path;
            EXPECT_LE(right, 160) << path;
        }
    }
}

} // namespace
