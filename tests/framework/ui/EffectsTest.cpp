/*
 * Runs particle effects and animation clip events through simulated time, then checks when they
 * end and what they set off. Nodes are built from inline XML, StepSeconds moves the clock on, and
 * the checks read the surviving nodes or the recorded sounds and vibration calls. Several tests
 * hold a Ref, which turns false once its object is destroyed.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/platform/Files.h"
#include "engine/scene/Resources.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/ui/AutoDestructParticleSystem.h"
#include "framework/ui/ParticleSystemTarget.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;

using EffectsTest = FrameworkTest;

TEST_F(EffectsTest, AnEffectGoesAtTheFirstCheckAfterItsEnd) {
    const TempFolder assets;
    ReplaceFile(assets / "Puff.xml",
                R"(<Node position="1" scale="3"><ParticleSystem burst="1" duration="0.1" life="0.7"/></Node>)");
    Resources::SetFolder(assets.path());
    Node& holder = Make(R"(<Node layer="UI" position="4"><Node name="Old"/></Node>)");

    // The prefab's own position 1 and scale 3 give way to the given point and unit scale. The held
    // effect takes its holder's place and layer instead, and the true argument clears out the
    // child Old.
    const auto loose = AutoDestructParticleSystem::Generate("Puff", Vec3(2));
    const auto held = AutoDestructParticleSystem::Generate(holder, "Puff", true);
    EXPECT_EQ(loose->node().position(), Vec3(2));
    EXPECT_EQ(loose->node().localScale(), kOne);
    EXPECT_EQ(held->node().position(), Vec3(4));
    EXPECT_EQ(held->node().layer(), Layer::UI);
    EXPECT_THAT(holder.children(), ElementsAre(&held->node()));

    // Duration 0.1 plus life 0.7 puts the natural end by 0.8 seconds. The loose effect is still
    // there at about 0.9 because its removal waits for the next check; the held one, stopped
    // early, has gone by then.
    Step();
    held->Stop();
    StepSeconds(0.9f);
    EXPECT_TRUE(loose && !held);
    StepSeconds(0.2f);
    EXPECT_FALSE(loose);
}

TEST_F(EffectsTest, ParticlesReachTheTargetAndEachArrivalIsHeardAndFelt) {
    Node& effect = Make(R"(<Node position="100 0">
        <ParticleSystem burst="3" duration="0.1" life="2"/>
        <ParticleSystemTarget needFinishSound="true" needFinishVibrate="true" finishSoundId="Tennis"/></Node>)");
    effect.Get<ParticleSystemTarget>()->Target = Make(R"(<Node position="130 40"/>)");
    StepSeconds(1.1f);
    // The lifetimes become 1.4, 1.6 and 1.8, so the three arrivals fall in different frames.
    float lifetime = 1.2f;
    for (Particle& particle : effect.Get<ParticleSystem>()->particles()) {
        // Particle positions are relative to the effect: (130, 40) less (100, 0) is (30, 40).
        EXPECT_THAT(particle.position, NearVector(Vec3(30, 40, 0), 0.01f));
        particle.lifetime = lifetime += 0.2f;
    }
    EXPECT_EQ(TimesPlayed("Tennis"), 0);
    StepSeconds(2);
    EXPECT_EQ(TimesPlayed("Tennis"), 3);
    EXPECT_THAT(TakeCalls(), ElementsAre("TapticImpact(2)", "TapticImpact(0)", "TapticImpact(2)"));
}

TEST_F(EffectsTest, ARealTimeEffectAgesAtOnePaceInAPauseAndOutOfIt) {
    const auto system = Make(R"(<Node><ParticleSystem burst="1" duration="0.1" life="9"/><RealTimeParticle/></Node>)")
                            .Get<ParticleSystem>();
    StepSeconds(1);
    Time::SetScale(0);
    StepSeconds(1);
    ASSERT_EQ(system->particles().size(), 1u);
    // One second running and one paused make 2. Ageing by scaled time alone would give 1, and
    // adding both clocks together would give 3.
    EXPECT_NEAR(system->particles()[0].age, 2, 0.04);
}

TEST_F(EffectsTest, ClipEventsReachCodeAndSwitchThingsOff) {
    // The first raw string ends with an opening quote and the second begins with the closing one,
    // so the receiver's name becomes the value of call.
    const auto play = [&](const std::string& receiver) -> Ref<Node> {
        return Make(R"(<Node><AnimationEventCallback/><Animator default="S"><State name="S"><Event time="0.1" call=")" +
                    receiver + R"("/></State></Animator></Node>)");
    };
    int heard = 0;
    play("AminationEventCallback")->Get<AnimationEventCallback>()->onAnimationEventCallback += [&] { ++heard; };
    const Ref<Node> hidden = play("DisableSelf"), stilled = play("DisableAnimator"), gone = play("DestroySelf");
    StepSeconds(0.5f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(stilled->Get<Animator>()->enabled());
    EXPECT_FALSE(gone);
}

}  // namespace
