/*
 * Checks the click-to-move character of the navigation prototype: which mouse events set a
 * destination, when the walking flag is raised, and which animator triggers a link crossing fires.
 * MakePlayer assembles agent, animator, link mover and click handler on one object, and input goes
 * through the platform so that it reaches the handler on the next frame. The water flag is static
 * and shared by all characters, and NavTest clears it around each test. A last test covers the
 * component that keeps an agent heading for a moving target.
 */
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "devtools/navproto/TestPathFind.h"
#include "devtools/navproto/Test_AgentLinkMover.h"
#include "devtools/navproto/Test_Ground1.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/physics/BoxCollider.h"

namespace {

// Between the agent's update and the click handler's: sets the velocity the handler reads.
class VelocityOverride : public engine::Component {
public:
    glm::vec3 Velocity{0.0f};

protected:
    void Update() override { GetGameObject().GetComponent<engine::NavMeshAgent>()->SetVelocity(Velocity); }
};

class Test_PlayerMoveTest : public testing_support::NavTest {
protected:
    // A full character: agent, animator, link mover, click handler.
    game::Test_PlayerMove& MakePlayer(glm::vec3 ground = {0.0f, 0.0f, -3.0f}, bool withVelocityOverride = false) {
        engine::GameObject& character = MakeCharacter(ground);
        character.Tag = "Player";
        // Added ahead of the click handler, so that its velocity is in place when the handler runs
        // in the same frame.
        if (withVelocityOverride) character.AddComponent<VelocityOverride>();
        character.AddComponent<engine::Animator>().SetController(CharacterController());
        // Teleport ends a link in the frame it starts, which lets the trigger tests look at the
        // start and the landing together.
        character.AddComponent<game::Test_AgentLinkMover>().m_Method = game::OffMeshLinkMoveMethod::Teleport;
        auto& move = character.AddComponent<game::Test_PlayerMove>();
        move.Camera = engine::MakeRef(*camera);
        return move;
    }

    static engine::NavMeshAgent& AgentOf(game::Test_PlayerMove& move) {
        return *move.GetGameObject().GetComponent<engine::NavMeshAgent>();
    }
    static engine::Animator& AnimatorOf(game::Test_PlayerMove& move) {
        return *move.GetGameObject().GetComponent<engine::Animator>();
    }

    // The screen point straight above a world point of the ground.
    glm::vec2 ScreenAbove(glm::vec3 world) const {
        // Only x and y are kept, as a mouse position has no depth. The camera looks straight down,
        // so a click there hits the ground at the given x and z.
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(Test_PlayerMoveTest, OnlyTheReleaseOfTheSecondaryButtonOverGroundSetsTheDestination) {
    game::Test_PlayerMove& move = MakePlayer();
    engine::NavMeshAgent& agent = AgentOf(move);
    Tick();
    // The destination before any input is kept for comparison, since the agent need not start with
    // a zero one.
    const glm::vec3 before = agent.Destination();
    const glm::vec2 target = ScreenAbove({1.0f, 0.0f, -4.0f});

    // A press of the right button without its release, then a full click of the left one. Each
    // fails one half of the condition.
    platform->PressMouse(target, 1);
    Tick();
    platform->PressMouse(target, 0);
    platform->ReleaseMouse(target, 0);
    Tick();
    EXPECT_EQ(agent.Destination(), before) << "a press, and the primary button, do nothing";

    // The right button is released this time, but x = -8 lies outside the ground's -3 to 3, so the
    // ray finds nothing and the old destination has to stay.
    platform->ReleaseMouse(ScreenAbove({-8.0f, 0.0f, 0.0f}), 1); // beside the ground: no hit
    Tick();
    EXPECT_EQ(agent.Destination(), before);

    platform->ReleaseMouse(target, 1);
    Tick();
    // The point went from world to screen and back through a ray, so it is compared with a small
    // tolerance and not for equality.
    EXPECT_NEAR(agent.Destination().x, 1.0f, 1e-3f);
    EXPECT_NEAR(agent.Destination().y, 0.0f, 1e-3f);
    EXPECT_NEAR(agent.Destination().z, -4.0f, 1e-3f);
    EXPECT_TRUE(agent.HasPath());
}

TEST_F(Test_PlayerMoveTest, IsWalkingOnlyAboveAHundredthOfAUnitASecond) {
    game::Test_PlayerMove& move = MakePlayer({0.0f, 0.0f, -3.0f}, true);
    auto& velocity = *move.GetGameObject().GetComponent<VelocityOverride>();
    engine::Animator& animator = AnimatorOf(move);
    struct Case {
        glm::vec3 Velocity;
        bool Walking;
    };
    // The limit itself does not count: 0.01 is still standing and 0.0101 is walking. The cases use
    // x and z and alternate between the two results, so a flag that was set once and never lowered
    // would fail.
    for (const Case& c : {Case{{0.01f, 0.0f, 0.0f}, false}, Case{{0.0f, 0.0f, 0.0101f}, true},
                          Case{{0.0f, 0.0f, 0.0f}, false}, Case{{0.0f, 0.0f, -0.01f}, false}, Case{{2.0f, 0.0f, 0.0f}, true}}) {
        velocity.Velocity = c.Velocity;
        Tick();
        EXPECT_EQ(animator.GetBool("IsWalking"), c.Walking) << c.Velocity.x << " " << c.Velocity.z;
    }
}

TEST_F(Test_PlayerMoveTest, WalkingToAClickedPointSetsIsWalkingUntilItArrives) {
    game::Test_PlayerMove& move = MakePlayer();
    Tick();
    platform->ReleaseMouse(ScreenAbove({2.0f, 0.0f, -3.0f}), 1);
    Tick(3);
    EXPECT_TRUE(AnimatorOf(move).GetBool("IsWalking"));
    TickUntil([&] { return !AgentOf(move).HasPath(); }, 600);
    // One more frame after the path is used up, so that the handler reads the velocity of a
    // standing agent and lowers the flag.
    Tick();
    EXPECT_FALSE(AnimatorOf(move).GetBool("IsWalking"));
}

TEST_F(Test_PlayerMoveTest, LinkStartJumpsAndLinkEndLands) {
    game::Test_PlayerMove& move = MakePlayer();
    AgentOf(move).SetDestination({0.0f, 0.0f, 4.0f});
    engine::Animator& animator = AnimatorOf(move);
    TickUntil([&] { return animator.IsTriggerSet(engine::Animator::StringToHash("Landed")); }, 600);
    // The jump trigger can still be seen here because CharacterController defines no transitions,
    // so nothing uses a trigger up.
    EXPECT_TRUE(animator.IsTriggerSet(engine::Animator::StringToHash("Jump")));
    EXPECT_FALSE(animator.IsTriggerSet(engine::Animator::StringToHash("Water")));
}

// Once a "Player" has stepped into water ground, every later link start of every character
// wades, even after it has left the water; other tags do not count.
TEST_F(Test_PlayerMoveTest, WaterFlagIsSetByAPlayerInWaterAndStaysForEveryone) {
    engine::GameObject& water = engine::CreateGameObject("Water");
    // With its size of 1 by 0.5 by 1 the water covers x 1.5 to 2.5, z -4.5 to -3.5 and y 0 to 0.5.
    // The boxes of 0.6 by 1 by 0.6 placed at its middle overlap it fully in x and z.
    water.GetTransform().SetPosition({2.0f, 0.25f, -4.0f});
    water.AddComponent<engine::BoxCollider>().Size = {1.0f, 0.5f, 1.0f};
    water.AddComponent<engine::TriggerVolume>();
    water.AddComponent<game::Test_Ground1>();

    // Same box and same place as the wader below, so the tag is the only difference between the
    // two.
    engine::GameObject& stranger = engine::CreateGameObject("Stranger");
    stranger.AddComponent<engine::BoxCollider>().Size = {0.6f, 1.0f, 0.6f};
    stranger.GetTransform().SetPosition({2.0f, 0.5f, -4.0f});
    Tick(4);
    EXPECT_FALSE(game::Test_PlayerMove::IsWater) << "only a Player tag counts";

    engine::GameObject& wader = engine::CreateGameObject("Wader");
    wader.Tag = "Player";
    wader.AddComponent<engine::BoxCollider>().Size = {0.6f, 1.0f, 0.6f};
    wader.GetTransform().SetPosition({2.0f, 0.5f, -4.0f});
    Tick(4);
    EXPECT_TRUE(game::Test_PlayerMove::IsWater);
    // Moved to the other field, well clear of the water; leaving must not clear the flag.
    wader.GetTransform().SetPosition({-2.0f, 0.5f, 4.0f});
    Tick(4);
    EXPECT_TRUE(game::Test_PlayerMove::IsWater);

    // This character never touches the water, as its way to the link runs between x -1 and 0. That
    // it wades all the same shows the flag is not kept per character.
    game::Test_PlayerMove& other = MakePlayer({-1.0f, 0.0f, -3.0f});
    AgentOf(other).SetDestination({0.0f, 0.0f, 4.0f});
    engine::Animator& animator = AnimatorOf(other);
    TickUntil([&] { return animator.IsTriggerSet(engine::Animator::StringToHash("Landed")); }, 600);
    EXPECT_TRUE(animator.IsTriggerSet(engine::Animator::StringToHash("Water")));
    EXPECT_FALSE(animator.IsTriggerSet(engine::Animator::StringToHash("Jump")));
}

TEST_F(Test_PlayerMoveTest, PathFindFollowsTheTargetEachFrame) {
    engine::GameObject& target = engine::CreateGameObject("Target");
    target.GetTransform().SetPosition({1.0f, 0.0f, -5.0f});
    engine::GameObject& follower = MakeCharacter({-2.0f, 0.0f, -2.0f});
    follower.AddComponent<game::TestPathFind>().movePositionTransform = engine::MakeRef(target.GetTransform());
    Tick();
    // Compared exactly: the destination is the target's own position, not a point fitted to the
    // mesh.
    EXPECT_EQ(follower.GetComponent<engine::NavMeshAgent>()->Destination(), glm::vec3(1.0f, 0.0f, -5.0f));
    // The target jumps to the other field, and a single frame must be enough for the agent to take
    // up the new position.
    target.GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
    Tick();
    EXPECT_EQ(follower.GetComponent<engine::NavMeshAgent>()->Destination(), glm::vec3(2.0f, 0.0f, 3.0f));
}

} // namespace
