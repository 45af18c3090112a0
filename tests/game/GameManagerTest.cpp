#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/AppConst.h"
#include "core/SceneNames.h"
#include "data/GDESettingsData.h"
#include "core/GameProgressData.h"
#include "engine/anim/Animator.h"
#include "engine/io/Files.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Resources.h"
#include "engine/sdk/GamesService.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameBackground.h"
#include "game/GameBg.h"
#include "engine/gui/EventSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "scenes/InGameScene.h"
#include "services/ServiceSettings.h"
#include "ui/CommonWindowManager.h"
#include "ui/WindowNewRecord.h"

namespace {

using game::AppState;
using game::GameManager;
using game::GameState;
using CraneState = game::GameManager::CraneState;

class GameManagerTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        Boot();
        SkipTutorial();
    }

    int CountOf(const std::string& sound) {
        const auto played = SoundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    static inline std::vector<double> heights;
    static void HearHeight(game::EventNewHeight& e) { heights.push_back(e.NewHeight); }
};

TEST_F(GameManagerTest, StartsInTheLobbyWithThePlayColumnMeasured) {
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
    EXPECT_EQ(Game().GameState(), GameState::Ready);
    EXPECT_EQ(engine::AudioPackage::CurrentPlaylist(), "LobbyBGM");
    EXPECT_NEAR(Game().AnimalSize().x, 1.5f, 1e-4f);
    EXPECT_NEAR(Game().AnimalSize().y, 1.2f, 1e-4f);
    EXPECT_EQ(Game().BaseAnimalScale(), 1.0f) << "a 9:16 screen keeps the scale";
    // The whole 9:16 screen is the column: half the view's width, less 0.3 animal widths.
    EXPECT_NEAR(Game().CraneMoveLimitLeft(), -3.6f + 0.45f, 1e-3f);
    EXPECT_NEAR(Game().CraneMoveLimitRight(), 3.6f - 0.45f, 1e-3f);
    EXPECT_TRUE(Game().StackedAnimals().empty()) << "the measured animal never joins the stack";
}

TEST_F(GameManagerTest, AGameOfLandingsThenAMiss) {
    heights.clear();
    game::EventManager::Instance()->AddListener(&GameManagerTest::HearHeight);
    Progress().MaxHeight = 5.0;
    StartGame();
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(engine::AudioPackage::CurrentPlaylist(), "InGameBGM");
    EXPECT_FLOAT_EQ(engine::AudioPackage::PlaylistVolume(), 0.4f);
    ASSERT_EQ(Game().StackedAnimals().size(), 1u) << "the base animal";
    EXPECT_FLOAT_EQ(Game().StackedAnimals()[0]->GetTransform().Position().y, -6.4f);

    for (int i = 1; i <= 3; ++i) {
        Land();
        EXPECT_DOUBLE_EQ(Game().CurrentHeight(), 2.0 * i);
        EXPECT_EQ(Game().StackedAnimalCount(), i);
        EXPECT_EQ(Game().IsNewRecord(), 2.0 * i > 5.0) << "a new record only above the stored best";
    }
    Tick();
    EXPECT_EQ(heights, (std::vector<double>{2.0, 4.0, 6.0}));
    EXPECT_DOUBLE_EQ(Progress().MaxHeight, 6.0);
    // Each landed animal stands exactly one box above the one below.
    const auto stack = Game().StackedAnimals();
    ASSERT_EQ(stack.size(), 4u);
    for (size_t i = 1; i < stack.size(); ++i)
        EXPECT_NEAR(stack[i]->GetTransform().Position().y - stack[i - 1]->GetTransform().Position().y, 1.2f, 1e-4f);

    Miss();
    EXPECT_TRUE(Game().IsGameOverProcessing());
    EXPECT_EQ(CountOf("SFX_Scream"), 1);
    EXPECT_EQ(Game().SmoothFactor(), 10.0f);
    Tick(25); // 0.3 s: the crash and the collapse
    EXPECT_EQ(CountOf("SFX_Crash"), 1);
    for (auto* animal : Game().StackedAnimals()) {
        const auto* body = animal->GetGameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Drag, 1.0f);
        EXPECT_EQ(body->AngularDrag, 1.0f);
    }
    const float baseY = stack[0]->GetTransform().Position().y;
    Tick(60);
    EXPECT_LT(stack[0]->GetTransform().Position().y, baseY - 0.5f) << "the tower falls apart";
    TickUntil([&] { return !Game().IsGameOverProcessing(); });
    EXPECT_DOUBLE_EQ(Game().CurrentHeight(), 6.0);
    EXPECT_EQ(Game().StackedAnimalCount(), 3);
    ASSERT_NE(game::CommonWindowManager::Instance()->OpenedWindows().size(), 0u) << "the new-record window";
    EXPECT_NE(dynamic_cast<game::WindowNewRecord*>(game::CommonWindowManager::Instance()->OpenedWindows().back()), nullptr);
    Tap();
    EXPECT_EQ(Game().GetAppState(), AppState::Game) << "a press with a window open does nothing";

    // Closed by the back key instead of its button, the window leaves the game over; a press
    // then goes back to the lobby.
    platform->PressBack();
    Tick(2);
    ASSERT_FALSE(game::CommonWindowManager::Instance()->IsExistOpenedWindow(false));
    EXPECT_EQ(Game().GetAppState(), AppState::Game);
    Tap();
    Tick();
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
    EXPECT_EQ(Game().GameState(), GameState::GameOver) << "the lobby keeps the game state";
    EXPECT_TRUE(Game().StackedAnimals().empty());
    EXPECT_EQ(engine::AudioPackage::CurrentPlaylist(), "LobbyBGM");
}

TEST_F(GameManagerTest, ARecordIsNewOnlyWhenStrictlyGreater) {
    Progress().MaxHeight = 4.0;
    StartGame();
    Land();
    Land();
    EXPECT_DOUBLE_EQ(Game().CurrentHeight(), 4.0);
    EXPECT_FALSE(Game().IsNewRecord()) << "equal to the record";
    Land();
    EXPECT_TRUE(Game().IsNewRecord());
    EXPECT_DOUBLE_EQ(Progress().MaxHeight, 6.0);
}

// Giving up skips the game over, which is what saves; a record set before it must still
// reach the file.
TEST_F(GameManagerTest, ARecordSetBeforeAGiveUpIsSaved) {
    SkipTutorial();
    Progress().MaxHeight = 2.0;
    StartGame();
    Tick(3);
    Land();
    Land();
    ASSERT_TRUE(Game().IsNewRecord());
    Game().IsNextGoLobby = true;
    Tick(3);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
    const auto text = engine::Files::ReadAll(folder.File("save.json"));
    ASSERT_TRUE(text.has_value());
    const auto saved = game::GameProgressData::FromJsonText(*text);
    ASSERT_TRUE(saved.Ok());
    EXPECT_DOUBLE_EQ(saved.Value->MaxHeight, 4.0);
}

TEST_F(GameManagerTest, FirstDropMissesTheBase) {
    Progress().MaxHeight = 12.0;
    StartGame();
    Miss();
    TickUntil([&] { return !Game().IsGameOverProcessing(); });
    EXPECT_DOUBLE_EQ(Game().CurrentHeight(), 0.0);
    EXPECT_EQ(Game().StackedAnimalCount(), 0);
    EXPECT_FALSE(Game().IsNewRecord());
    EXPECT_DOUBLE_EQ(Progress().MaxHeight, 12.0);
}

TEST_F(GameManagerTest, LandingSoundsRunOneToSevenAndRestartNextGame) {
    StartGame();
    for (int i = 0; i < 9; ++i) Land();
    std::vector<std::string> landings;
    for (const auto& sound : SoundsPlayed())
        if (sound.starts_with("SFX_Animal_Landing")) landings.push_back(sound.substr(18));
    EXPECT_EQ(landings, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "7", "7"}));

    Game().IsNextGoLobby = true;
    Tick(2);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
    EXPECT_EQ(Game().GameState(), GameState::Playing) << "a give-up leaves the game state";
    StartGame();
    EXPECT_EQ(Game().SfxLandingIndex(), 1);
    Land();
    EXPECT_EQ(SoundsPlayed().back(), "SFX_Animal_Landing1");
}

TEST_F(GameManagerTest, CraneAndFallSpeedsFollowTheHeight) {
    StartGame();
    const float span = Game().CraneMoveLimitRight() - Game().CraneMoveLimitLeft();
    EXPECT_FLOAT_EQ(Game().CraneMoveSpeed(), span) << "one crossing a second at 0 m";
    EXPECT_NEAR(Game().AnimalMachine()->CurrentAnimalForStack()->MoveSpeed(), 9.514f, 1e-3f);
    for (int i = 0; i < 3; ++i) Land();
    // At 6 m: the span of 6.3 in 50 / 56 s, and a fall of 6.66 / (0.7 x 50 / 56) a second.
    EXPECT_NEAR(Game().CraneMoveSpeed(), 7.056f, 1e-3f);
    WaitForSwing();
    EXPECT_NEAR(Game().AnimalMachine()->CurrentAnimalForStack()->MoveSpeed(), 10.656f, 1e-3f);

    // A swing from limit to limit takes span / speed seconds, and the crane turns exactly on a limit.
    TickUntil([&] { return Game().GetCraneState() == CraneState::MoveRight; });
    EXPECT_FLOAT_EQ(CraneX(), Game().CraneMoveLimitLeft());
    int frames = 0;
    TickUntil([&] {
        ++frames;
        return Game().GetCraneState() == CraneState::MoveLeft;
    });
    EXPECT_FLOAT_EQ(CraneX(), Game().CraneMoveLimitRight());
    EXPECT_NEAR(frames / 60.0, span / Game().CraneMoveSpeed(), 2.0 / 60.0);
}

TEST_F(GameManagerTest, TheCraneRisesJumpsAndComesBackDown) {
    StartGame();
    Land();
    // After the drop the crane rises for 0.666 s, takes an animal and jumps into the middle 80 %.
    const float left = Game().CraneMoveLimitLeft(), right = Game().CraneMoveLimitRight();
    for (int i = 0; i < 5; ++i) {
        DropAt(0.0f);
        EXPECT_EQ(Game().GetCraneState(), CraneState::MoveTop);
        TickUntil([&] { return Game().GetCraneState() == CraneState::MoveDown; });
        const float x = CraneX();
        EXPECT_GE(x, left + 0.1f * (right - left) - 1e-4f);
        EXPECT_LE(x, left + 0.9f * (right - left) + 1e-4f);
        EXPECT_GT(Game().AnimalMachine()->GetTransform().Position().y, 6.4f) << "out of view above the top";
        WaitForSwing();
        EXPECT_FLOAT_EQ(Game().AnimalMachine()->GetTransform().Position().y, Game().CraneBaseHeight());
        TickUntil([&] { return Game().GameState() != GameState::Playing || Game().GetTopFixedAnimal() ==
                                   Game().StackedAnimals().back(); });
        if (Game().GameState() != GameState::Playing) break;
    }
}

TEST_F(GameManagerTest, PressesThatDoNotDrop) {
    StartGame();
    const size_t listed = Game().StackedAnimals().size();
    auto expectNoDrop = [&](const char* what) {
        EXPECT_EQ(Game().StackedAnimals().size(), listed) << what;
    };

    // Inside the button area at the top left.
    Tap({10.0f, static_cast<float>(engine::Screen::Height()) - 10.0f});
    expectNoDrop("inside the button area");

    // At time scale 0.
    Game().GoPause();
    Tap();
    expectNoDrop("at time scale 0");
    EXPECT_TRUE(IsSwinging()) << "the crane stands still";
    Game().GoResume();

    // While the crane rises or comes down, and the press is not remembered.
    DropAt(0.0f);
    const size_t afterDrop = Game().StackedAnimals().size();
    ASSERT_EQ(afterDrop, listed + 1);
    ASSERT_EQ(Game().GetCraneState(), CraneState::MoveTop);
    Tap();
    TickUntil([&] { return Game().GetCraneState() == CraneState::MoveDown; });
    Tap();
    WaitForSwing();
    Tick(10);
    EXPECT_EQ(Game().StackedAnimals().size(), afterDrop) << "presses while rising and descending";
}

TEST_F(GameManagerTest, TwoFingersDoNotDropAndOneDoes) {
    platform->SetTouchSupported(true);
    StartGame();
    const size_t listed = Game().StackedAnimals().size();
    platform->BeginTouch(0, ScreenCentre());
    platform->BeginTouch(1, ScreenCentre() + glm::vec2(50.0f, 0.0f));
    Tick();
    platform->EndTouch(0, ScreenCentre());
    platform->EndTouch(1, ScreenCentre());
    Tick();
    EXPECT_EQ(Game().StackedAnimals().size(), listed);

    platform->BeginTouch(0, ScreenCentre());
    Tick();
    platform->EndTouch(0, ScreenCentre());
    Tick();
    EXPECT_EQ(Game().StackedAnimals().size(), listed + 1);
}

TEST_F(GameManagerTest, LandingPoseNamesTheOverhangingSide) {
    StartGame();
    struct Case {
        float Offset; // x of the animal below less x of the landed one, in animal widths
        int Trigger;
    };
    using game::AnimalForStack;
    const float width = Game().AnimalSize().x;
    for (const Case c : {Case{0.3f, AnimalForStack::Stand_Center()}, Case{-0.3f, AnimalForStack::Stand_Center()},
                         Case{0.5f, AnimalForStack::Stand_Left()}, Case{-0.5f, AnimalForStack::Stand_Right()}}) {
        AnimalForStack* below = Game().GetAnimalForStack();
        AnimalForStack* who = Game().GetAnimalForStack();
        below->Spawn(true);
        who->Spawn(true);
        below->GetTransform().SetPosition({c.Offset * width, 0.0f, 100.0f});
        who->GetTransform().SetPosition({0.0f, 1.2f, 100.0f});
        game::EventAnimalFixed e;
        e.CheckTopAnimal = engine::MakeRef(below);
        e.Who = engine::MakeRef(who);
        Game().OnEvent(e);
        for (int trigger : {AnimalForStack::Stand_Center(), AnimalForStack::Stand_Left(), AnimalForStack::Stand_Right()})
            EXPECT_EQ(who->GetAnimator()->IsTriggerSet(trigger), trigger == c.Trigger) << c.Offset;
    }
}

TEST_F(GameManagerTest, TheThirtyFirstAnimalRemovesTheBase) {
    StartGame();
    auto* base = Game().StackedAnimals().front();
    const auto baseRef = engine::MakeRef(base);
    std::vector<game::AnimalForStack*> added;
    for (int i = 0; i < 29; ++i) {
        added.push_back(Game().GetAnimalForStack());
        Game().AddSpawnedAnimals(added.back());
    }
    EXPECT_EQ(Game().StackedAnimals().size(), 30u);
    EXPECT_EQ(Game().StackedAnimals().front(), base);
    added.push_back(Game().GetAnimalForStack());
    Game().AddSpawnedAnimals(added.back());
    Tick();
    EXPECT_FALSE(baseRef) << "the base animal's object is destroyed";
    EXPECT_EQ(Game().StackedAnimals().size(), 30u);
    EXPECT_EQ(Game().StackedAnimals().front(), added.front());
}

TEST_F(GameManagerTest, TheViewStepsUpOnceTheTowerReachesThirtyPercent) {
    StartGame();
    std::vector<float> targets;
    for (int i = 0; i < 6; ++i) {
        Land();
        targets.push_back(Game().TargetCameraHeight());
    }
    // The top animal's origin stands at -6.4 + 1.2 k; 30 % of the view is -2.56, reached at k = 4.
    const std::vector<float> expected = {0.0f, 0.0f, 0.0f, 1.2f, 2.4f, 3.6f};
    ASSERT_EQ(targets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(targets[i], expected[i], 1e-4f) << i;

    // The view glides there and moves the play area and the strip down.
    TickUntil([&] { return Game().CurrentCameraHeight() == Game().TargetCameraHeight(); });
    EXPECT_NEAR(Game().StackedAnimals().front()->GetTransform().Position().y, -6.4f - 3.6f, 1e-3f);

    // A game over lowers the target by 20, not below 0, and glides there faster.
    Miss();
    EXPECT_EQ(Game().TargetCameraHeight(), 0.0f);
    TickUntil([&] { return Game().CurrentCameraHeight() == 0.0f; }, 200);
}

TEST_F(GameManagerTest, TheGameOverReportsTheStoredBestAndSavesIt) {
    const std::string board = game::ServiceSettings::Current().LeaderboardId;
    const auto reported = [&]() -> std::optional<int64_t> {
        engine::sdk::GamesService::WaitIdle();
        Tick();
        for (const auto& entry : engine::sdk::GamesService::LoadLeaderboard(board))
            if (entry.IsLocalPlayer) return entry.Score;
        return std::nullopt;
    };
    Progress().MaxHeight = 12.9;
    StartGame();
    Land();
    Tick(3);
    engine::Files::Delete(folder.File("save.json"));
    Miss();
    EXPECT_EQ(reported(), 12) << "the best in whole metres, not this game's 2 m";
    Tick(2); // nothing else saves during the sequence: the file is the game over's
    const auto saved = game::GameProgressData::FromJsonText(engine::Files::ReadAll(folder.File("save.json")).value_or(""));
    ASSERT_TRUE(saved.Ok()) << saved.Error;
    EXPECT_DOUBLE_EQ(saved.Value->MaxHeight, 12.9);

    // A best beyond any score, as an edited save may hold, reports the highest score there is.
    TickUntil([&] { return !Game().IsGameOverProcessing(); });
    platform->PressBack(); // closes the result window
    Tick();
    Game().IsNextGoLobby = true;
    Tick(2);
    Progress().MaxHeight = 1e300;
    StartGame();
    Miss();
    EXPECT_EQ(reported(), std::numeric_limits<int64_t>::max());
}

TEST_F(GameManagerTest, AMissEndsTheGameOnlyBelowHalfAnAnimalAboveTheTop) {
    StartGame();
    game::AnimalForStack* top = Game().GetTopFixedAnimal();
    ASSERT_NE(top, nullptr);
    const glm::vec3 base = top->GetTransform().Position();
    const float line = base.y + 0.5f * Game().AnimalSize().y;
    // A fall step at 0 m takes 9.514 x 0.02 = 0.19 units.
    auto falling = [&](float x, float y) {
        game::AnimalForStack* animal = Game().GetAnimalForStack();
        animal->Spawn(false);
        animal->GetTransform().SetPosition({x, y, base.z});
        return animal;
    };

    // Two widths beside the tower and 0.25 above the line: the first step stays above it, the
    // second passes below and ends the game.
    game::AnimalForStack* beside = falling(base.x + 2.0f * Game().AnimalSize().x, line + 0.25f);
    beside->UpdateDrop(0.02f);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    ASSERT_GT(beside->GetTransform().Position().y, line);
    beside->SetFixed(true);

    // Over the tower but already below the line: the boxes still meet, so it lands.
    game::AnimalForStack* low = falling(base.x, line - 0.4f);
    low->UpdateDrop(0.02f);
    EXPECT_TRUE(low->IsFixed());
    EXPECT_NEAR(low->GetTransform().Position().y, base.y + Game().AnimalSize().y, 1e-4f);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    engine::Destroy(low->GetGameObject());

    beside->SetFixed(false);
    beside->UpdateDrop(0.02f);
    EXPECT_LT(beside->GetTransform().Position().y, line);
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
    EXPECT_TRUE(Game().IsGameOverProcessing());
}

TEST_F(GameManagerTest, ANewAnimalLosesTheNavigationAgentOfItsTemplate) {
    engine::GameObject& plain = engine::Resources::Instantiate(*engine::Resources::Load(game::InGameScene::ANIMAL_TEMPLATE));
    EXPECT_NE(plain.GetComponent<engine::NavMeshAgent>(), nullptr) << "the template carries one";
    engine::Destroy(plain);
    game::AnimalForStack* animal = Game().GetAnimalForStack();
    ASSERT_NE(animal, nullptr);
    const auto object = engine::MakeRef(animal->GetGameObject());
    Tick();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<engine::NavMeshAgent>(), nullptr);
    EXPECT_NE(object->GetComponent<game::AnimalForStack>(), nullptr);
}

TEST_F(GameManagerTest, ALandingAfterTheGameOverIsNotBooked) {
    StartGame();
    Land();
    Miss();
    const double height = Game().CurrentHeight();
    const int count = Game().StackedAnimalCount();
    const double best = Progress().MaxHeight;
    const size_t sounds = SoundsPlayed().size();
    // The missed animal comes to rest on a tumbling one.
    auto stack = Game().StackedAnimals();
    auto* bus = game::EventManager::Instance();
    auto* e = bus->GetEvent<game::EventAnimalFixed>();
    e->CheckTopAnimal = engine::MakeRef(stack[stack.size() - 2]);
    e->Who = engine::MakeRef(stack.back());
    bus->QueueEvent(*e);
    Tick();
    EXPECT_EQ(Game().CurrentHeight(), height);
    EXPECT_EQ(Game().StackedAnimalCount(), count);
    EXPECT_EQ(Progress().MaxHeight, best);
    EXPECT_EQ(SoundsPlayed().size(), sounds);
}

TEST_F(GameManagerTest, EnergyRechargesInTheLobbyAtExactlyOnePeriod) {
    const auto* settings = game::AppConst::CurrentSettings();
    ASSERT_NE(settings, nullptr);
    const double period = settings->energy_charge_sec();
    Progress().Energy = settings->max_energy() - 2;
    Progress().LastChargeEnergyTime = clock.Now().AddSeconds(-(period - 0.5));
    Tick(3);
    EXPECT_EQ(Progress().Energy, settings->max_energy() - 2);

    clock.Advance(0.5);
    Tick();
    EXPECT_EQ(Progress().Energy, settings->max_energy() - 1);
    EXPECT_EQ(Progress().LastChargeEnergyTime, clock.Now());
    EXPECT_TRUE(game::CoreManager::Instance()->IsSavingProcess());
    Tick(3);

    // Two periods later only one unit is added per frame, and the period restarts each time.
    clock.Advance(2 * period);
    Tick();
    EXPECT_EQ(Progress().Energy, settings->max_energy());
    const auto stamp = Progress().LastChargeEnergyTime;
    clock.Advance(period);
    Tick(2);
    EXPECT_EQ(Progress().Energy, settings->max_energy()) << "never above the maximum";
    EXPECT_EQ(Progress().LastChargeEnergyTime, stamp);

    // No recharge during a game.
    Progress().Energy = 1;
    StartGame();
    clock.Advance(period);
    Tick(3);
    EXPECT_EQ(Progress().Energy, 1);
}

TEST_F(GameManagerTest, BackKeyAndPauseStopTheGame) {
    static std::vector<bool> pauses;
    pauses.clear();
    game::EventManager::Instance()->AddListener(+[](game::EventPause& e) { pauses.push_back(e.isPause); });
    auto* windows = game::CommonWindowManager::Instance();
    auto back = [&] {
        platform->PressBack();
        Tick();
    };

    back();
    EXPECT_FALSE(windows->IsExistOpenedWindow(false)) << "the lobby has no pause";

    StartGame();
    Game().GoPause();
    EXPECT_TRUE(Game().IsPaused());
    const float x = CraneX();
    Tick(10);
    EXPECT_EQ(CraneX(), x);
    back();
    EXPECT_FALSE(windows->IsExistOpenedWindow(false)) << "already at time scale 0";
    Game().GoResume();
    EXPECT_FALSE(Game().IsPaused());
    Tick(2);
    EXPECT_NE(CraneX(), x);

    // In play the back key opens the pause window, which stops time until it closes.
    back();
    ASSERT_TRUE(windows->IsExistOpenedWindow(false));
    EXPECT_TRUE(Game().IsPaused());
    back();
    EXPECT_FALSE(windows->IsExistOpenedWindow(false));
    EXPECT_FALSE(Game().IsPaused());
    Tick();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));

    // Not after a game over.
    Miss();
    back();
    EXPECT_FALSE(windows->IsExistOpenedWindow(false));
    EXPECT_FALSE(Game().IsPaused());
}

} // namespace

namespace {

// The play column on screens other than 9:16 (which the fixture's own screen is): a wider screen
// plays in a centred 9:16 column, a narrower one uses its whole width. The view is 12.8 units high, so six animals of 1.2
// always fit and the scale stays 1.
struct ScreenCase {
    int Width, Height;
    float HalfColumn; // half the column's width in world units
};

class PlayColumn : public testing_support::GameTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PlayColumn, FitsTheCraneLimitsToTheColumn) {
    const ScreenCase c = GetParam();
    platform->SetScreen(engine::ScreenInfo{c.Width, c.Height, 160.0f,
                                           {0.0f, 0.0f, static_cast<float>(c.Width), static_cast<float>(c.Height)}});
    Boot();
    SkipTutorial();
    EXPECT_EQ(Game().BaseAnimalScale(), 1.0f);
    const float margin = 0.3f * Game().AnimalSize().x;
    EXPECT_NEAR(Game().CraneMoveLimitLeft(), -c.HalfColumn + margin, 1e-3f);
    EXPECT_NEAR(Game().CraneMoveLimitRight(), c.HalfColumn - margin, 1e-3f);

    // The crane hangs in the middle, six animal heights above the bottom edge, and swings
    // between the limits.
    StartGame();
    EXPECT_NEAR(Game().CraneBaseHeight(), -6.4f + 6.0f * 1.2f, 1e-3f);
    float lowest = CraneX(), highest = CraneX();
    for (int i = 0; i < 150; ++i) {
        Tick();
        lowest = std::min(lowest, CraneX());
        highest = std::max(highest, CraneX());
    }
    EXPECT_FLOAT_EQ(lowest, Game().CraneMoveLimitLeft());
    EXPECT_FLOAT_EQ(highest, Game().CraneMoveLimitRight());
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayColumn,
                         ::testing::Values(ScreenCase{540, 1170, 270.0f / 1170.0f * 12.8f}, // taller than 9:16
                                           ScreenCase{1024, 768, 3.6f},                    // 4:3
                                           ScreenCase{1280, 720, 3.6f}));                  // 16:9 landscape

// A play view only six units high holds five animals of 1.2: on a screen wider than 9:16 the
// animals and the crane shrink until six fit, and the animal is measured again at that scale;
// a 9:16 screen keeps the scale 1 whatever the animal size.
struct SmallViewCase {
    int Width, Height;
    float Scale;
};

class SmallView : public testing_support::GameTest, public ::testing::WithParamInterface<SmallViewCase> {};

TEST_P(SmallView, ScalesTheAnimalsOnlyOnWideScreens) {
    const SmallViewCase c = GetParam();
    platform->SetScreen(engine::ScreenInfo{c.Width, c.Height, 160.0f,
                                           {0.0f, 0.0f, static_cast<float>(c.Width), static_cast<float>(c.Height)}});
    engine::SceneManager::RegisterScene(game::SceneNames::InGame, [](engine::Scene& scene) {
        scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        game::InGameScene::Build(scene);
        for (const auto& object : scene.RootObjects())
            if (auto* camera = object->GetComponent<engine::Camera>()) camera->OrthographicSize = 3.0f;
    });
    Boot();
    SkipTutorial();
    EXPECT_NEAR(Game().BaseAnimalScale(), c.Scale, 1e-4f);
    EXPECT_NEAR(Game().AnimalSize().x, 1.5f * c.Scale, 1e-4f);
    EXPECT_NEAR(Game().AnimalSize().y, 1.2f * c.Scale, 1e-4f);
    StartGame();
    EXPECT_NEAR(Game().AnimalMachine()->GetTransform().LocalScale().x, 50.0f * c.Scale, 1e-3f);
    Land();
    EXPECT_NEAR(Game().StackedAnimals()[1]->GetTransform().Position().y -
                    Game().StackedAnimals()[0]->GetTransform().Position().y,
                1.2f * c.Scale, 1e-4f)
        << "the scaled animals stack one scaled box apart";
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallView,
                         ::testing::Values(SmallViewCase{1024, 768, 6.0f / 7.2f}, SmallViewCase{540, 960, 1.0f}));

class FirstGame : public testing_support::GameTest {};

TEST_F(FirstGame, ShowsTheTutorialBeforePlayAndSavesItsCompletion) {
    Boot();
    ASSERT_FALSE(Progress().IsCompletedTutorial(1));
    Game().SetAppState(AppState::Game);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    auto* windows = game::CommonWindowManager::Instance();
    ASSERT_TRUE(windows->IsExistOpenedWindow(false)) << "the tutorial window";
    EXPECT_TRUE(Progress().IsCompletedTutorial(1));
    EXPECT_TRUE(game::CoreManager::Instance()->IsSavingProcess());
    Tick(120);
    EXPECT_EQ(Game().GetCraneState(), CraneState::MoveTop) << "time stands still behind the tutorial";
    const size_t listed = Game().StackedAnimals().size();
    Tap();
    EXPECT_EQ(Game().StackedAnimals().size(), listed) << "a press with a window open does nothing";

    // Back closes the tutorial; play goes on, and the next game shows no tutorial.
    platform->PressBack();
    Tick(2);
    EXPECT_FALSE(windows->IsExistOpenedWindow(false));
    EXPECT_FALSE(Game().IsPaused());
    WaitForSwing();
    Game().IsNextGoLobby = true;
    Tick(2);
    Game().SetAppState(AppState::Game);
    EXPECT_FALSE(windows->IsExistOpenedWindow(false));
}

// A game scripted by frames: the taps fall on fixed frames, so with the same seed the crane's
// jumps, the animals and the landings repeat exactly.
class SeededGame : public testing_support::GameTest {
protected:
    struct Outcome {
        std::vector<float> LandedX;
        std::vector<std::string> Sounds;
        double Height = 0.0;
        int Frames = 0;
        bool operator==(const Outcome&) const = default;
    };

    Outcome Play() {
        engine::Random::Seed(99);
        Boot();
        SkipTutorial();
        Game().SetAppState(AppState::Game);
        Outcome outcome;
        for (int frame = 0; frame < 3000 && Game().GameState() == GameState::Playing; ++frame) {
            if (frame % 97 == 60) platform->PressMouse(ScreenCentre());
            if (frame % 97 == 61) platform->ReleaseMouse(ScreenCentre());
            Tick();
            ++outcome.Frames;
        }
        for (auto* animal : Game().StackedAnimals()) outcome.LandedX.push_back(animal->GetTransform().Position().x);
        outcome.Sounds = SoundsPlayed();
        outcome.Height = Game().CurrentHeight();
        return outcome;
    }

    // A second run over a save folder of its own: a fresh engine with the scenes registered.
    void Restart() {
        RestartEngine();
        engine::Application::SetPersistentDataPath(secondFolder.Path());
        game::GameScenes::RegisterAll();
    }

    testing_support::TempFolder secondFolder;
};

TEST_F(SeededGame, PlaysTheSameTwice) {
    const Outcome first = Play();
    EXPECT_EQ(Game().GameState(), GameState::GameOver) << "the script ends in a miss";
    EXPECT_GT(first.LandedX.size(), 1u);
    Restart();
    const Outcome second = Play();
    EXPECT_EQ(first, second);
}

} // namespace
