/*
 * Runs particle systems built from markup for a set number of frames, then checks their particles,
 * their playing state or the quads they draw. MakeSystem puts the system on a fresh node, along
 * with further children if a test asks for them. Time passes either through Step, which follows
 * game time, or through Simulate, which advances one system by hand.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

using Scope = ParticleSystem::Scope;

class ParticleSystemTest : public EngineTest {
protected:
    // The scene owns the node, so the reference stays valid as long as the node does. The rest is
    // placed beside the component, inside the same node.
    ParticleSystem& MakeSystem(const std::string& attributes, const std::string& rest = "") {
        return *Make("<Node><ParticleSystem " + attributes + "/>" + rest + "</Node>").Get<ParticleSystem>();
    }
};

// At 60 frames per second, a rate of 3 gives 1.5 after 30 frames, so one whole particle. After 120
// frames it is still 3, since emission has ended by then. The looping burst fires at 0, 0.4 and
// 0.8 seconds, which makes 15.
TEST_F(ParticleSystemTest, EmitsWhatItsBurstRateAndLimitAllow) {
    const struct {
        const char* attributes;
        int frames;
        std::size_t count;
    } cases[] = {
        {R"(burst="5")", 1, 5},
        {R"(burst="5" delay="0.5")", 29, 0},
        {R"(burst="5" delay="0.5")", 31, 5},
        {R"(burst="5" duration="0.4" loop="true")", 60, 15},
        {R"(rate="3")", 30, 1},
        {R"(rate="3")", 120, 3},
        {R"(rate="3" prewarm="true")", 1, 3},
        {R"(rate="1000" maxParticles="7")", 60, 7},
        {R"(burst="5" autoPlay="false")", 10, 0},
    };
    for (const auto& [attributes, frames, count] : cases) {
        // A life of 9 seconds outlasts the longest row, so the count equals the number emitted.
        ParticleSystem& system = MakeSystem(std::string("life=\"9\" ") + attributes);
        Step(frames);
        EXPECT_EQ(system.particles().size(), count) << attributes;
    }
}

TEST_F(ParticleSystemTest, PlaysStopsAndLivesTogetherWithItsChildren) {
    ParticleSystem& effect = MakeSystem(R"(burst="1" duration="0.1" life="0.1")",
                                        R"(<Node><ParticleSystem rate="30" life="0.5"/><TrailRenderer/></Node>)");
    const auto trail = effect.node().GetBelow<TrailRenderer>();
    StepSeconds(0.5f);
    EXPECT_FALSE(effect.IsAlive(Scope::Alone));
    // The parent's own burst is long over, but by default the question includes its children.
    EXPECT_TRUE(effect.IsPlaying());

    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying() || trail->emitting);
    // Stop ends emission and the trail, while particles already out live on for up to 0.5 seconds.
    EXPECT_TRUE(effect.IsAlive());
    StepSeconds(0.6f);
    EXPECT_FALSE(effect.IsAlive());

    effect.Play();
    StepSeconds(0.9f);
    EXPECT_TRUE(effect.IsPlaying() && trail->emitting);
    // This time nobody calls Stop: 1.6 seconds after Play the whole effect has run out by itself.
    StepSeconds(0.7f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, AFastEmitterLeavesAnEvenLineInTheWorld) {
    ParticleSystem& system = MakeSystem(R"(space="world" ratePerUnit="2")");
    // Placed before the first step, so this jump of 10 units is no travel and emits nothing.
    system.node().SetPosition({10, 0, 0});
    Step();
    system.node().SetPosition({10, 0, 2});
    Step();
    // Two units of travel at 2 per unit make four particles, spread along the path at 0.5, 1, 1.5
    // and 2 though they all appear in one frame.
    ASSERT_EQ(system.particles().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_THAT(system.particles()[i].position, NearVector(Vec3(10, 0, 0.5 * (i + 1)), 1e-3f));
}

TEST_F(ParticleSystemTest, StandsStillWithGameTimeButCanBeSteppedAndRewrittenByHand) {
    ParticleSystem& system = MakeSystem(R"(burst="1" life="2" shape="cone" axis="1 0 0" speed="4" gravity="0 -2 0")");
    Time::SetScale(0);
    system.Simulate(0.5f);
    Step(10);
    system.particles()[0].position.z = 7;
    system.Simulate(0.5f);
    // The two calls add up to one second: x is 4 * 1, y is -2 * 1 / 2, and the z written by hand
    // in between is kept. The ten frames at time scale 0 add nothing.
    EXPECT_THAT(system.particles()[0].position, NearVector(Vec3(4, -1, 7), 1e-3f));
    EXPECT_FLOAT_EQ(system.particles()[0].remainingLifetime(), 1);
}

TEST_F(ParticleSystemTest, IsDrawnAtItsNodeWithOnlyThatNodesScale) {
    Node& parent = Make(R"(<Node position="10 0 0" scale="5"><Node scale="2">
        <ParticleSystem burst="1" offset="0 1 0" size="3" sizeOverLife="0, 2" colors="#FF0000" alphaOverLife="1, 0"/>
        </Node></Node>)");
    ParticleSystem& system = *parent.GetBelow<ParticleSystem>();
    system.Simulate(0.5f);
    DrawList list;
    system.Draw(list);
    ASSERT_EQ(list.vertices().size(), 4u);
    // Only the inner scale of 2 counts. The offset puts the centre at (10, 2, 0); size 3 times 1
    // at half life, times 2, is 6 wide, so the corners lie 3 away from it.
    EXPECT_THAT(list.vertices()[0].position, NearVector(Vec3(7, 5, 0), 1e-3f));
    EXPECT_THAT(list.vertices()[2].position, NearVector(Vec3(13, -1, 0), 1e-3f));
    // The colour is premultiplied: at half opacity, red drops to 128 together with alpha.
    EXPECT_THAT(list.vertices()[0].color, testing::ElementsAre(128, 0, 0, 128));
}

}  // namespace
