/*
 * Starts tweens on a node, lets frames pass and compares the values reached and the order of the
 * callbacks. Tweens register themselves when created, so most tests ignore the returned handle and
 * just call Step. Callbacks made by Note append to the fixture's notes, which serve as the record
 * of what completed and when. Unless a test sets another ease, values follow outQuad, which stands
 * at 0.75 at half time.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public EngineTest {
protected:
    // The text is copied into the action, as the argument is gone by the time the tween completes.
    Action Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // A handle, not a reference, since some tests destroy the node and then ask whether it is
    // gone.
    Ref<Node> node = scene().Create("Node");
    std::vector<std::string> notes;
};

}  // namespace

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // The loop ends at Linear, so an ease that is to be checked needs a value up to that one. The
    // step ease cannot be among them, because it jumps from 0 to 1.
    for (int i = 0; i <= static_cast<int>(Ease::Linear); ++i) {
        float previous = 0;
        for (float step = 0; step <= 1000; ++step) {
            const float value = Eased(static_cast<Ease>(i), step / 1000);
            // A thousandth of the time may change the value by at most 0.025, which leaves room
            // for steep eases but not for a gap between two pieces of a curve.
            ASSERT_NEAR(value, previous, 0.025f) << "ease " << i << " at " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
    EXPECT_NEAR(Eased(*FindEase("inOutSine"), 0.25f), 0.1464f, kClose);
    // Near 0.58 this ease is at its furthest beyond the goal, about a tenth.
    EXPECT_NEAR(Eased(*FindEase("outBack"), 0.58f), 1.1f, kClose);
    // The low point between the first and second touch, where the curve dips to 0.75.
    EXPECT_NEAR(Eased(*FindEase("outBounce"), 1.5f / 2.75f), 0.75f, kClose);
    EXPECT_EQ(Eased(*FindEase("step"), 0.99f), 0);
}

TEST_F(TweenTest, EasesOutQuadFromWhereItIsWhenTheDelayEnds) {
    const Tween tween = Tween::Move(node, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note("done"));
    StepSeconds(0.5f);
    // Moved as the delay runs out, so the tween must start from 2 and not from 0: 2 + 8 * 0.75 =
    // 8.
    node->SetPosition({2, 0, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(node->position().x, 8, kClose);
    // 89 of the 90 frames that delay and duration take together.
    Step(29);
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_EQ(node->position().x, 10);
    EXPECT_FALSE(tween.alive());
    // One more frame shows that completion is not announced a second time.
    Step();
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, OnlyRealTimeTweensIgnoreTheTimeScale) {
    // Starts at -1, so a setter that was not called cannot pass for a value of 0.
    int count = -1;
    Time::SetScale(0);
    Tween::Scale(node, 2, 0.5f);
    Tween::Value<int>(node, 0, 100, 1, [&](int value) { count = value; }).SetEase(Ease::Linear).SetRealTime();
    StepSeconds(0.5f);
    EXPECT_EQ(count, 50);
    EXPECT_EQ(node->localScale(), kOne);
}

TEST_F(TweenTest, TheLaterStartedWinsAndOneAxisLeavesTheOthers) {
    Tween::Scale(node, 5, 1);
    Tween::Scale(node, 3, 1);
    Tween::Move(node, Axis::Z, 4, 1);
    StepSeconds(0.5f);
    // Sets z back to 0 halfway. The tween works from its own start value and still arrives at 4,
    // while x keeps the 7.
    node->SetPosition({7, 0, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(node->localScale(), Vec3(3));
    EXPECT_EQ(node->position(), Vec3(7, 0, 4));
}

TEST_F(TweenTest, FadesWriteOnlyTheOpacity) {
    // Fade and Tint accept a component with a plain color member as well as one with a getter and
    // a setter, hence the two shapes.
    struct Picture : Component {
        Color color = kRed;
    };
    struct Label : Component {
        Color color() const { return shown; }
        void SetColor(Color color) { shown = color; }
        Color shown = kWhite;
    };
    Picture& picture = node->Add<Picture>();
    Label& label = node->Add<Label>();
    Tween::Fade(picture, 0, 1);
    Tween::Tint(label, kRed, 1);
    Step();
    // The fade has already begun with red. Black must stay, because just the opacity is written: 1
    // - 0.75 = 0.25.
    picture.color = kBlack;
    Step(29);
    EXPECT_THAT(picture.color.ToVec4(), NearVector(Vec4(0, 0, 0, 0.25f), kClose));
    EXPECT_THAT(label.shown.ToVec4(), NearVector(Vec4(1, 0.25f, 0.25f, 1), kClose));
}

TEST_F(TweenTest, AnIncrementalTurnGoesOnWithoutEnd) {
    Tween::Rotate(node, {0, 180, 0}, 2).SetEase(Ease::Linear).SetLoops(Tween::kForever, Tween::Loop::Incremental);
    // A quarter turn per second. From the third second on, a loop that restarted from its first
    // angle would face right where left is expected.
    for (const Vec3 facing : {kRight, -kForward, -kRight, kForward, kRight}) {
        StepSeconds(1);
        EXPECT_THAT(node->forward(), NearVector(facing, kClose));
    }
}

TEST_F(TweenTest, PunchShakeAndJumpSwingOutAndComeToRest) {
    node->SetLocalScale(Vec3(2));
    node->SetLocalEuler({0, 0, 10});
    Tween::PunchScale(node, Vec3(0.95f), 0.5f, 5, 1);
    Tween::ShakeRotation(node, {0, 0, 30}, 0.3f, 10, 90);
    Tween::JumpLocal(node, {4, 0, 0}, 150, 1, 0.5f);
    // The extreme starting values are replaced by the first frame.
    Vec3 most(-1000), least(1000);  // of scale, roll and height
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vec3 now(node->localScale().x, node->localEuler().z, node->localPosition().y);
        most = glm::max(most, now);
        least = glm::min(least, now);
    }
    // The scale swings from 2 by nearly the full 0.95 and then back below its start; the roll
    // likewise swings to both sides of 10.
    EXPECT_NEAR(most.x, 2.95f, 0.02f);
    EXPECT_LT(least.x, 1.9f);
    EXPECT_NEAR(most.y, 32, 8);
    EXPECT_LT(least.y, 5);
    EXPECT_NEAR(most.z, 150, kClose);
    // Punch and shake must return to exactly where they began, or repeated hits would slowly
    // deform the node.
    EXPECT_EQ(node->localScale(), Vec3(2));
    EXPECT_THAT(node->localEuler(), NearVector(Vec3(0, 0, 10), kClose));
    EXPECT_EQ(node->localPosition(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheFrame) {
    for (const int frames : {120, 1}) {
        notes.clear();
        node->SetLocalScale(kOne);
        // The move starts together with the first scaling and lasts longer, so the call waits for
        // the move: 0.25 + 0.5 = 0.75 seconds. The last part completes the round at 1 second, and
        // two rounds take 2.
        Tween::Sequence(node)
            .ThenWait(0.25f)
            .Then(Tween::Scale(node, 2, 0.25f).OnComplete(Note("grown")))
            .With(Tween::MoveLocal(node, kUp, 0.5f).OnComplete(Note("moved")))
            .ThenCall([&] { notes.push_back(std::to_string(RoundToInt(node->localScale().x))); })
            .Then(Tween::Scale(node, 4, 0.25f))
            .SetLoops(2)
            .OnComplete(Note("done"));
        // Tweens handed to a sequence no longer count on their own.
        EXPECT_EQ(Tween::liveCount(), 1);
        Step(frames, 2.0f / static_cast<float>(frames));
        // The 2 proves that the scaling was brought to its end before the call ran, even when both
        // rounds fall into one frame.
        EXPECT_THAT(notes, ElementsAre("grown", "moved", "2", "grown", "moved", "2", "done"));
        EXPECT_EQ(node->localScale(), Vec3(4));
    }
}

TEST_F(TweenTest, KilledTweensStayWhereTheyAreAndDoNotComplete) {
    Node& other = scene().Create("Other");
    Tween::Move(node, kUp, 1).SetId("name").OnComplete(Note("by name"));
    Tween::Move(node, kUp, 1).SetId(other).OnComplete(Note("by object"));
    // An id must match as a whole: killing "name" spares "another name".
    Tween::Scale(node, 2, 1).SetId("another name").OnComplete(Note("spared"));
    Tween::Sequence(node).Then(Tween::Scale(other, 2, 1).OnComplete(Note("by owner")));
    StepSeconds(0.5f);
    const Vec3 reached = node->position();
    Tween::KillId("name");
    Tween::KillId(other);
    // Ownership reaches into sequences: this part belongs to the other node although the sequence
    // belongs to the first.
    Tween::KillOwnedBy(other);
    StepSeconds(1);
    EXPECT_THAT(notes, ElementsAre("spared"));
    EXPECT_EQ(node->position(), reached);
}

TEST_F(TweenTest, GoesOnWhileItsOwnerIsInactiveAndEndsSilentlyWithIt) {
    Node& keeper = scene().Create("Keeper");
    const Tween tween = Tween::Move(node, kUp, 1).OnComplete(Note("move"));
    // The keeper owns the sequence and the node owns its part. When the node dies the part ends
    // without its callback, and the sequence still goes on to its call.
    Tween::Sequence(keeper).Then(Tween::Scale(node, 2, 1).OnComplete(Note("part"))).ThenCall(Note("sequence"));
    node->SetActive(false);
    StepSeconds(0.5f);
    EXPECT_GT(node->position().y, 0);
    node->Destroy();
    StepSeconds(1);
    // A handle whose tween has ended may still be used; the calls do nothing.
    tween.SetEase(Ease::Linear).Kill();
    EXPECT_THAT(notes, ElementsAre("sequence"));
    EXPECT_EQ(Tween::liveCount(), 0);
}

TEST_F(TweenTest, ACallbackMayKillStartDeactivateAndDestroy) {
    Tween::Sequence(node)
        .SetId("doomed")
        .ThenCall([&] {
            // Kills the sequence that is running this very call, so its next call must not come,
            // and also the zero-length tween that was due in the same step.
            Tween::KillId("doomed");
            // Started while tweens are being updated. None completes, as the node is gone long
            // before their second is over.
            for (int i = 0; i < 100; ++i) Tween::Move(node, kUp, 1).OnComplete(Note("started"));
            node->SetActive(false);
            node->Destroy();
        })
        .ThenCall(Note("rest of the sequence"));
    Tween::Scale(node, 2, 0).SetId("doomed").OnComplete(Note("killed"));
    // Still completes, although its node is told to go within the same step.
    Tween::Scale(node, 2, 0).OnComplete(Note("bystander"));
    StepSeconds(2);
    EXPECT_THAT(notes, ElementsAre("bystander"));
    EXPECT_FALSE(node);
}

TEST_F(TweenTest, AnExceptionEndsThatCallAlone) {
    Tween::Value<float>(node, 0, 1, 1, [](float) { throw std::runtime_error("in a setter"); });
    Tween::Sequence(node).ThenCall([] { throw std::runtime_error("in a call"); }).ThenCall(Note("next"));
    Step(3);
    // Three steps but one message from the setter, so the throwing tween has ended. The sequence
    // loses just the call that threw and goes on.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in a setter"), HasSubstr("in a call")));
    EXPECT_THAT(notes, ElementsAre("next"));
}
