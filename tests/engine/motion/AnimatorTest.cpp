/*
 * Plays short clips written as XML and checks what they leave on a small node tree. Build parses
 * the states under a root that holds an Arm, a Hand and an AnimationProbe, and keeps handles to
 * them; Step then lets frames pass, while Sample poses the tree at a given time. Tracks write to
 * the nodes and the probe's fields, and events end up in the probe's notes. A requested state
 * begins with the next Step, so state() is still empty right after Build.
 */
#include "engine/motion/Animator.h"

#include <fstream>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr float kClose = 1e-3f;

}  // namespace

struct AnimationProbe : Component {
    // Clips reach the members through these strings, as in AnimationProbe.level or call="Note", so
    // a rename here must be matched in the markup.
    static void Describe(TypeBuilder<AnimationProbe>& type) {
        type.Field("level", &AnimationProbe::level);
        type.Field("label", &AnimationProbe::label);
        type.Receiver("Note", &AnimationProbe::Note);
    }
    void Note(const std::string& text) {
        // Stored before the callback runs, so the note counts even if onNote switches the tree
        // off.
        notes.push_back(text);
        onNote();
    }

    float level = 0;
    std::string label;
    std::vector<std::string> notes;
    // Runs inside Note, in the middle of the animator's step, which lets a test disturb the
    // animator at its most delicate moment.
    Action onNote;
};

class AnimatorTest : public EngineTest {
protected:
    // The type must be registered before Build parses markup that names it.
    AnimatorTest() { Registry::Add<AnimationProbe>(); }

    // The states begin on line 2, and "A" is the default.
    void Build(const std::string& states) {
        // The probe shares the root with the Animator, so tracks and events without a node
        // attribute reach it. Arm and Hand are addressed by their path below the root.
        root = Make(R"(<Node><AnimationProbe/><Node name="Arm"><Node name="Hand"/></Node><Animator default="A">)" +
                    ("\n" + states) + "</Animator></Node>");
        animator = root->Get<Animator>();
        probe = root->Get<AnimationProbe>();
        arm = root->FindBelow("Arm");
    }

    // A Ref tests false once its target is destroyed, which the tests of destruction rely on.
    Ref<Node> root, arm;
    Ref<Animator> animator;
    Ref<AnimationProbe> probe;
};

TEST_F(AnimatorTest, WritesWhatItKeysAndLetsGoAtTheEnd) {
    Build(R"(<State name="A">
               <Track node="Arm" rotation="0 0 0 0, 1 0 540 0" position="0.5 1 0 0, 1.5 5 0 0 outQuad"/>
               <Track node="Arm/Hand" active="0 false, 0.6 true"/>
               <Track AnimationProbe.level="0 2, 1 4 step" AnimationProbe.label="0 first word, 0.5 second word"/>
             </State>)");
    // No track keys the scale, so the 3 must survive the whole clip.
    arm->SetLocalScale(Vec3(3));
    Step(1, 0.5f);
    // Halfway from 0 to 540 degrees is 270, facing left. Taking the short way to the same final
    // facing would give 90, facing right.
    EXPECT_THAT(arm->forward(), NearVector(-kRight, kClose));
    EXPECT_EQ(arm->position().x, 1);
    EXPECT_FALSE(arm->child(0).active());
    // The ease belongs to the key being approached: with step, the value stays at 2 until time 1.
    EXPECT_EQ(probe->level, 2);
    EXPECT_EQ(probe->label, "second word");
    Step(1, 0.5f);
    // At time 1 the position is halfway between its keys, where outQuad gives 0.75: 1 + 4 * 0.75 =
    // 4.
    EXPECT_NEAR(arm->position().x, 4, kClose);
    EXPECT_TRUE(arm->child(0).active());
    // One frame far beyond the end must still leave the last keys in place.
    Step(1, 9);
    EXPECT_EQ(arm->position().x, 5);
    EXPECT_EQ(arm->localScale(), Vec3(3));
    // Once the clip has ended its fields are free: a value set from outside is not overwritten,
    // though state() still says A.
    probe->level = 7;
    Step();
    EXPECT_EQ(probe->level, 7);
    EXPECT_EQ(animator->state(), "A");
    // Without a length attribute, the latest key gives the length.
    EXPECT_EQ(animator->ClipLength("A"), 1.5f);
}

TEST_F(AnimatorTest, TheLastRequestWinsAtTheNextStepAndRestartsTheState) {
    Build(R"(<State name="A"><Track node="Arm" scale="0 0"/></State>
             <State name="B"><Track AnimationProbe.level="0 0, 1 60"/></State>)");
    animator->Play("A");
    animator->Play("B");
    // Both requests are still waiting. The second replaces the first, so the zero scale of A must
    // not show on the arm.
    EXPECT_EQ(animator->state(), "");
    Step(10);
    EXPECT_NEAR(probe->level, 10, kClose);
    EXPECT_EQ(arm->localScale(), kOne);
    // Playing the current state again restarts it: two frames at 60 per second give 2, where going
    // on would give 12.
    animator->Play("B");
    Step(2);
    EXPECT_NEAR(probe->level, 2, kClose);

    // Switching the tree off and on forgets B and begins again with the default state.
    root->SetActive(false);
    root->SetActive(true);
    Step();
    EXPECT_EQ(animator->state(), "A");
}

TEST_F(AnimatorTest, FollowsItsSpeedAndItsClock) {
    Build(R"(<State name="A"><Track AnimationProbe.level="0 0, 1 60"/></State>)");
    Time::SetScale(0);
    Step(5);
    EXPECT_EQ(probe->level, 0);
    animator->SetRealTime(true);
    animator->SetSpeed(2);
    // Five unscaled frames at double speed advance the clip by ten frames, hence 10.
    Step(5);
    EXPECT_NEAR(probe->level, 10, kClose);
}

TEST_F(AnimatorTest, EventsComeOnceEachThroughLoopsAndChainsHoweverLongTheFrame) {
    for (const int frames : {150, 1}) {
        // The later event is written first, so the order of the notes must come from the times. A
        // has no track and lasts until its event at 1.
        Build(R"(<State name="A" next="B">
                   <Event time="1" call="Note" text="end"/><Event time="0" call="Note" text="start"/>
                 </State>
                 <State name="B" loop="true">
                   <Track AnimationProbe.level="0 0, 1 1"/><Event time="0.25" call="Note" text="lap"/>
                 </State>)");
        // Both runs cover 2.5 seconds: 1 in A and 1.5 in B. B therefore passes 0.25 twice and
        // stands at 0.5 of its second lap, even when all of it falls into one frame.
        Step(frames, 2.5f / static_cast<float>(frames));
        EXPECT_THAT(probe->notes, ElementsAre("start", "end", "lap", "lap"));
        EXPECT_NEAR(probe->level, 0.5f, kClose);
        EXPECT_EQ(animator->EventTime("B", "Note"), 0.25f);
    }
}

TEST_F(AnimatorTest, ABoolParameterLeadsToAnotherState) {
    Build(R"(<State name="A" loop="true" length="1"><When bool="01" next="B"/></State>
             <State name="B"><When bool="01" is="false" next="A"/></State>)");
    Step(5);
    for (const bool value : {true, false}) {
        animator->SetBool("01", value);
        Step();
        EXPECT_EQ(animator->state(), value ? "B" : "A");
    }
}

TEST_F(AnimatorTest, AnEventMayPlayDeactivateDestroyAndAdd) {
    const std::string states = R"(<State name="A" next="B">
                                    <Track node="Arm" scale="0 0.5, 1 2"/>
                                    <Event time="0.5" call="Note" text="1"/><Event time="0.6" call="Note" text="2"/>
                                  </State>
                                  <State name="B"><Track node="Arm" scale="0 1, 9 2"/></State><State name="C"/>)";
    // The callback is attached after Build because Build replaces the probe. The single frame of 2
    // seconds covers both events and the end of A.
    const auto run = [&](Action onNote) {
        Build(states);
        probe->onNote = std::move(onNote);
        Step(1, 2);
    };
    // The request made in the first event does not swallow the second one, but it does keep A from
    // moving on to B. C begins one step later.
    run([&] { animator->Play("C"); });
    EXPECT_EQ(animator->state(), "A");
    Step();
    EXPECT_EQ(animator->state(), "C");
    EXPECT_THAT(probe->notes, ElementsAre("1", "2"));

    // Deactivation cuts the step short, so the second event is not delivered.
    run([&] { root->SetActive(false); });
    EXPECT_THAT(probe->notes, ElementsAre("1"));

    // The arm goes away while a track still has its scale to write.
    run([&] { arm->Destroy(); });
    Step();
    EXPECT_FALSE(arm);

    run([&] { root->Destroy(); });
    Step();
    EXPECT_FALSE(root);

    // The newcomer has missed the step, but must not be drawn without its first pose.
    run([&, once = true]() mutable {
        // Both events call this, so the flag keeps the second from building yet another tree.
        // Build points the fixture's handles at the newcomer, and the check below reads its arm.
        if (std::exchange(once, false)) Build(states);
    });
    EXPECT_EQ(arm->localScale(), Vec3(0.5f));
}

TEST_F(AnimatorTest, SmoothKeysFlowOnWithoutOvershooting) {
    Build(R"(<State name="A" loop="true" ease="smooth">
               <Track AnimationProbe.level="0 0, 0.2 1, 0.5 8, 0.7 8, 1.5 -3, 2 0"/>
             </State>)");
    // Sample writes the pose at once, so no Step is needed between readings.
    const auto at = [&](float time) {
        animator->Sample("A", time);
        return probe->level;
    };
    // The keys lie between -3 and 8, which is 2.5 plus or minus 5.5. A curve that overshoots a key
    // would leave that band.
    for (float time = 0; time < 2; time += 0.01f) EXPECT_NEAR(at(time), 2.5f, 5.5f + kClose);
    // The slope just before a key must match the slope just after it. At 2.0 the second reading
    // wraps to the start, so this also covers the seam of the loop.
    for (const float key : {0.2f, 2.0f}) {
        const float before = at(key) - at(key - 0.001f), after = at(key + 0.001f) - at(key);
        EXPECT_GT(before, 0.003f);
        EXPECT_NEAR(before, after, 0.0005f);
    }
}

TEST_F(AnimatorTest, AStateFadesInFromThePresentPoseTheShortWayRound) {
    Build(R"(<State name="A"><Track node="Arm" rotation="0 0 350 0"/><Track AnimationProbe.level="0 10"/></State>
             <State name="B" fade="0.3">
               <Track node="Arm" rotation="0 0 10 0" scale="0 5"/><Track AnimationProbe.level="0 20"/>
             </State>)");
    Step();
    animator->Play("B");
    Step(1, 0.1f);
    // After a third of the fade the weight is already one half, as sin(30 degrees) gives. Yaw 350
    // to 10 then passes 0, not 180; scale 1 to 5 gives 3, and level 10 to 20 gives 15.
    EXPECT_THAT(arm->forward(), NearVector(kForward, kClose));
    EXPECT_NEAR(arm->localScale().x, 3, kClose);
    EXPECT_NEAR(probe->level, 15, kClose);
    Step(2, 0.1f);
    EXPECT_EQ(probe->level, 20);
}

TEST_F(AnimatorTest, PosesAndStatesComeFromSharedAssets) {
    const TempFolder assets;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before anything loads them.
    std::ofstream(assets.path() + "/Circle.xml") << R"(<Animations><Include asset="Circle"/></Animations>)";
    std::ofstream(assets.path() + "/Figure.xml") << R"(<Animations>
        <Pose name="Rest" Arm="0 0 0" Arm.scale="2" Hand.position="0 0 0"/>
        <Pose name="Up" base="Rest" Arm="0 0 80" Hand.position="0 4 0"/>
        <State name="Wave" poses="0 Rest, 1 Up"/></Animations>)";
    Outside outside;
    outside.assetFolder = assets.path();
    // The engine starts afresh with the new asset folder, so this must come before Build.
    Restart(std::move(outside));

    Build(R"(<Include asset="Figure"/><State name="A" like="Wave"><Track node="Hand" position="0 9 0 0"/></State>)");
    animator->Sample("Wave", 0.5f);
    EXPECT_EQ(arm->child(0).localPosition(), Vec3(0, 2, 0));
    // A takes the poses from Wave: a quarter of 80 degrees is 20, and the scale of 2 reaches Up
    // through its base. Its own track for the hand wins over the poses.
    animator->Sample("A", 0.25f);
    EXPECT_NEAR(arm->localEuler().z, 20, kClose);
    EXPECT_EQ(arm->localScale(), Vec3(2));
    EXPECT_EQ(arm->child(0).localPosition(), Vec3(9, 0, 0));

    // A file that includes itself must be reported instead of being loaded without end.
    EXPECT_THAT([&] { Build(R"(<Include asset="Circle"/>)"); }, ThrowsMessage<AssetError>(HasSubstr("itself")));
}

TEST_F(AnimatorTest, AFaultyClipFailsTheTemplateWithItsLineAndName) {
    // Each row pairs a faulty clip with a word the message must contain, so that an author can
    // find the mistake.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<State name="A"><Track scael="0 1"/></State>)", "scael"},
        {R"(<State name="A"><Track Imag.color="0 1"/></State>)", "Imag"},
        {R"(<State name="A"><Track scale="0 1, 1 2 outBak"/></State>)", "outBak"},
        {R"(<State name="A"><Track scale="1 1, 0.5 2"/></State>)", "out of order"},
        {R"(<State name="A"><Track scale="0 1, 2"/></State>)", "not a time and a value"},
        {R"(<State name="A" length="1"><Event time="2" call="Note"/></State>)", "after its end"},
        {R"(<State name="A" next="Gone"/>)", "Gone"},
        {R"(<State name="A" poses="0 Gone"/>)", "Gone"},
        {R"(<State name="A" loop="true"/>)", "needs a length"},
        {R"(<State name="A" lop="true"/>)", "lop"},
        {R"(<State name="A"/><State name="A"/>)", "twice"},
        {R"(<Pose name="P" Arm="up"/>)", "up"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Build(each.first); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr(":2:"), HasSubstr(each.second))));
    }
    // A template that fails must leave no half-built nodes in the scene.
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(AnimatorTest, MissingNodesReceiversAndStatesAreReportedAndTheRestPlays) {
    Build(R"(<State name="A"><Track node="Leg" scale="0 1"/>
               <Track node="Arm" scale="0 2" AnimationProbe.level="0 1"/>
               <Event time="0" call="Nobody"/></State>)");
    const auto problems =
        ElementsAre(AllOf(HasSubstr(":2:"), HasSubstr("Leg")), AllOf(HasSubstr(":3:"), HasSubstr("AnimationProbe")),
                    AllOf(HasSubstr(":4:"), HasSubstr("Nobody")));
    EXPECT_THAT(animator->Validate(), problems);
    // Two steps, yet the problems are logged once, and they are the same ones Validate returned
    // beforehand.
    Step(2);
    EXPECT_THAT(TakeErrors(), problems);
    EXPECT_EQ(arm->localScale(), Vec3(2));
    // An unknown state is reported by the call itself, without waiting for a step.
    animator->Play("Gone");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gone")));
}
