/*
 * Sends a character over the off-mesh link between the two fields and checks how each move method
 * carries it across. MakeMover adds the link mover, records frame and position in its start and
 * end events, and sets a destination on the far field, so the path has to use the link. A probe
 * samples the position once a frame in between, and the tests compare those samples with the
 * link's straight line. Frames last 1/64 s, which makes the expected frame counts exact for the
 * timed methods.
 */
#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "devtools/navproto/Test_AgentLinkMover.h"
#include "engine/time/Time.h"

namespace {

using game::OffMeshLinkMoveMethod;

// Writes down, after the routines of each frame, where the character stands while on the link.
class LinkProbe : public engine::Component {
public:
    engine::Ref<engine::NavMeshAgent> Agent;
    std::vector<glm::vec3> OnLink;

protected:
    // At most one sample is taken per frame, so the number of entries equals the number of frames
    // that ended with the character still on the link.
    void LateUpdate() override {
        if (const engine::NavMeshAgent* agent = Agent.Get(); agent && agent->IsOnOffMeshLink())
            OnLink.push_back(agent->GetTransform().Position());
    }
};

class Test_AgentLinkMoverTest : public testing_support::NavTest {
protected:
    // A character heading across the gap; the frame numbers of the link's start and end and the
    // positions at those moments are recorded.
    game::Test_AgentLinkMover& MakeMover(OffMeshLinkMoveMethod method, float speed = 2.0f) {
        engine::GameObject& character = MakeCharacter({0.0f, 0.0f, -3.0f}, speed);
        agent = character.GetComponent<engine::NavMeshAgent>();
        auto& mover = character.AddComponent<game::Test_AgentLinkMover>();
        mover.m_Method = method;
        mover.OnLinkStart.AddListener([this] {
            // Frames are appended rather than stored singly, so a link that started twice would
            // show as two entries.
            startFrames.push_back(engine::Time::FrameCount());
            startPosition = agent->GetTransform().Position();
            // The link data is copied while the agent is still on the link, because the checks
            // need both ends after the crossing is over.
            link = agent->CurrentOffMeshLinkData();
        });
        mover.OnLinkEnd.AddListener([this] {
            endFrames.push_back(engine::Time::FrameCount());
            endPosition = agent->GetTransform().Position();
        });
        probe = &engine::CreateGameObject("Probe").AddComponent<LinkProbe>();
        probe->Agent = engine::MakeRef(*agent);
        EXPECT_TRUE(agent->SetDestination({0.0f, 0.0f, 4.0f}));
        return mover;
    }

    void TickUntilLinkEnds() {
        // The limit of 600 frames is a little over nine seconds, so a crossing that never ends
        // stops the wait instead of hanging the run.
        TickUntil([&] { return !endFrames.empty(); }, 600);
    }

    glm::vec3 Raised(glm::vec3 p) const { return p + glm::vec3(0.0f, BASE_OFFSET, 0.0f); }
    // The height of the straight line over the link (the mesh lies a voxel above the ground's
    // top, the same on both fields).
    float LineHeight() const { return link.StartPos.y + BASE_OFFSET; }

    engine::NavMeshAgent* agent = nullptr;
    LinkProbe* probe = nullptr;
    std::vector<int64_t> startFrames, endFrames;
    glm::vec3 startPosition{0.0f}, endPosition{0.0f};
    engine::OffMeshLinkData link;
};

TEST_F(Test_AgentLinkMoverTest, TakesOverTheLinksFromTheAgent) {
    MakeMover(OffMeshLinkMoveMethod::Teleport);
    // One frame lets the mover start, and that is when it switches the agent's own crossing off.
    Tick();
    EXPECT_FALSE(agent->AutoTraverseOffMeshLink);
}

TEST_F(Test_AgentLinkMoverTest, TeleportStartsAndEndsInOneFrameWithoutMovingTheCharacter) {
    MakeMover(OffMeshLinkMoveMethod::Teleport);
    TickUntilLinkEnds();
    ASSERT_EQ(startFrames.size(), 1u);
    EXPECT_EQ(startFrames, endFrames);
    ASSERT_TRUE(link.Valid);
    // The tolerance is wide because the ends are fitted to the built mesh and need not match the
    // requested points exactly. Later checks use the fitted ends and can be much tighter.
    EXPECT_LT(glm::distance(link.StartPos, LINK_START), 0.1f);
    EXPECT_LT(glm::distance(link.EndPos, LINK_END), 0.1f);
    EXPECT_LT(glm::distance(startPosition, Raised(link.StartPos)), 1e-4f);
    EXPECT_TRUE(probe->OnLink.empty()) << "never seen on the link after a frame's routines";
    // When the end event fires the character already stands at the far end, so listeners can rely
    // on its new position.
    EXPECT_LT(glm::distance(endPosition, Raised(link.EndPos)), 1e-4f);
    EXPECT_FALSE(agent->IsOnOffMeshLink());
}

// At 1/64 s a frame the arc's time runs 1/32 a frame: 32 frames of half a second, the 17th
// position at t = 0.5 exactly, 2.0 above the straight line.
TEST_F(Test_AgentLinkMoverTest, ParabolaTakesHalfASecondAndPeaksTwoAboveTheLine) {
    MakeMover(OffMeshLinkMoveMethod::Parabola);
    TickUntilLinkEnds();
    ASSERT_EQ(startFrames.size(), 1u);
    EXPECT_EQ(endFrames[0] - startFrames[0], 32);
    ASSERT_EQ(probe->OnLink.size(), 32u);
    float peak = 0.0f;
    for (const glm::vec3& p : probe->OnLink) peak = std::max(peak, p.y - LineHeight());
    EXPECT_NEAR(peak, 2.0f, 1e-5f);
    EXPECT_NEAR(probe->OnLink[16].y - LineHeight(), 2.0f, 1e-5f);
    EXPECT_NEAR(probe->OnLink[16].z, (link.StartPos.z + link.EndPos.z) / 2.0f, 1e-4f); // halfway across
    // The last of the 32 samples is at t = 31/32. The remaining step is made when the link is
    // completed, which is why the end position below is exact.
    EXPECT_LT(probe->OnLink.back().z, link.EndPos.z) << "the arc stops short of the end";
    EXPECT_LT(glm::distance(endPosition, Raised(link.EndPos)), 1e-4f);
}

TEST_F(Test_AgentLinkMoverTest, CurveWithTheEmptyDefaultCrossesOnTheStraightLine) {
    game::Test_AgentLinkMover& mover = MakeMover(OffMeshLinkMoveMethod::Curve);
    // A curve without keys adds no height, so only the straight movement is left.
    ASSERT_EQ(mover.m_Curve.Length(), 0u);
    TickUntilLinkEnds();
    EXPECT_EQ(endFrames[0] - startFrames[0], 32);
    ASSERT_EQ(probe->OnLink.size(), 32u);
    for (size_t i = 0; i < probe->OnLink.size(); ++i) {
        const glm::vec3& p = probe->OnLink[i];
        // Sample i belongs to t = i/32. For i = 8 that is a quarter of the way, or z of about
        // -0.75 on a link from -1.5 to 1.5.
        const glm::vec3 onLine = glm::mix(Raised(link.StartPos), Raised(link.EndPos), i / 32.0f);
        EXPECT_LT(glm::distance(p, onLine), 1e-4f) << i;
    }
}

TEST_F(Test_AgentLinkMoverTest, CurveHeightFollowsTheCurve) {
    game::Test_AgentLinkMover& mover = MakeMover(OffMeshLinkMoveMethod::Curve);
    // Set after MakeMover but before the first frame, in time for the crossing. The curve gives
    // 0.5 at t = 0.5, which is the height expected of sample 16.
    mover.m_Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    TickUntilLinkEnds();
    ASSERT_EQ(probe->OnLink.size(), 32u);
    EXPECT_NEAR(probe->OnLink[16].y - LineHeight(), 0.5f, 1e-4f);
}

// 3 world units at 2 a second: about one and a half seconds, arriving on the end exactly.
TEST_F(Test_AgentLinkMoverTest, NormalSpeedWalksAcrossAtTheAgentSpeed) {
    MakeMover(OffMeshLinkMoveMethod::NormalSpeed);
    TickUntilLinkEnds();
    const int64_t frames = endFrames[0] - startFrames[0];
    // 1.5 s at 64 frames a second is 96 frames. One frame of slack covers link ends that are not
    // exactly 3 units apart.
    EXPECT_NEAR(static_cast<double>(frames), 96.0, 1.0);
    EXPECT_LT(glm::distance(endPosition, Raised(link.EndPos)), 1e-4f);
    for (const glm::vec3& p : probe->OnLink) EXPECT_NEAR(p.y, LineHeight(), 1e-4f);
}

TEST_F(Test_AgentLinkMoverTest, NormalSpeedAtSpeedZeroNeverFinishesTheLink) {
    game::Test_AgentLinkMover& mover = MakeMover(OffMeshLinkMoveMethod::NormalSpeed);
    // The speed drops only once the link has started; at zero from the beginning the character
    // would never reach it.
    mover.OnLinkStart.AddListener([this] { agent->Speed = 0.0f; });
    TickUntil([&] { return !startFrames.empty(); }, 600);
    // More than five times the 96 frames the crossing takes at speed 2, so merely being slow
    // cannot pass for being stuck.
    Tick(500);
    EXPECT_TRUE(endFrames.empty());
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    EXPECT_LT(glm::distance(agent->GetTransform().Position(), Raised(link.StartPos)), 1e-4f);
}

TEST_F(Test_AgentLinkMoverTest, AfterTheLinkTheAgentWalksOnToItsDestination) {
    MakeMover(OffMeshLinkMoveMethod::Parabola);
    // Both conditions are needed: the link must have ended, and the rest of the path on the north
    // field must be walked to its end.
    TickUntil([&] { return !endFrames.empty() && !agent->HasPath(); }, 1200);
    EXPECT_EQ(startFrames.size(), 1u);
    EXPECT_LT(glm::distance(agent->GetTransform().Position(), Raised({0.0f, link.EndPos.y, 4.0f})), 0.05f);
}

} // namespace
