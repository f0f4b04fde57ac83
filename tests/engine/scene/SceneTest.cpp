/*
 * Drives a scene frame by frame with Step and compares the order in which hooks, delayed calls and
 * routines run. Probe components and the NoteAfter routine write into one shared trace, which a
 * test takes and empties at the points it wants to compare. The last two tests check the poses of
 * nested nodes and the layout of rectangles instead.
 */
#include <map>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> sTrace;

std::vector<std::string> TakeTrace() {
    return std::exchange(sTrace, {});
}

// Notes each hook as "<node>.<hook>", then runs what the test has set for it.
class Probe final : public Component {
public:
    std::map<std::string, Action> on;

private:
    void Note(const std::string& hook) {
        sTrace.push_back(node().name() + "." + hook);
        // A hook that the test has not set gets an empty Action from operator[], and calling that
        // has to do nothing, where an empty std::function would throw.
        on[hook]();
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { on["fixed"](); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { on["late"](); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnBackground(bool inBackground) override { Note(inBackground ? "background" : "foreground"); }
};

// The text and the action are taken by value, since the coroutine outlives the call and references
// to temporaries would dangle. A routine ended by its own action does not get to note "again".
Routine NoteAfter(std::string text, float seconds, Action then = {}) {
    co_await Seconds{seconds};
    sTrace.push_back(text);
    then();
    co_await NextFrame{};
    sTrace.push_back(text + " again");
}

class SceneTest : public EngineTest {
protected:
    // The trace is static and may still hold notes from the test before.
    SceneTest() { sTrace.clear(); }

    Probe& AddProbe(std::string name, Ref<Node> parent = nullptr) {
        return scene().Create(std::move(name), parent).Add<Probe>();
    }
};

TEST_F(SceneTest, AComponentWakesOnceWhenFirstActiveAndStartsBeforeItsFirstUpdate) {
    Node& parent = scene().Create("parent");
    parent.SetActive(false);
    const Ref<Probe> probe = AddProbe("a", parent);
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());

    parent.SetActive(true);
    Step();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("a.wake", "a.enable", "a.start", "a.update", "a.disable", "a.enable"));

    // Destroy takes effect at the end of the frame, so the probe still gets one more update.
    parent.Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    EXPECT_THAT(TakeTrace(), ElementsAre("a.update", "a.disable", "a.destroy"));
}

TEST_F(SceneTest, TheFrameRunsItsStepsInOrderAndNoneInTheBackground) {
    Probe& probe = AddProbe("a");
    probe.on["fixed"] = [] { sTrace.push_back("fixed"); };
    probe.on["late"] = [] { sTrace.push_back("late"); };
    probe.StartRoutine(NoteAfter("routine", 0));
    probe.CallLater("call", 0, [] { sTrace.push_back("call"); });
    TakeTrace();
    // A frame of 0.05 s has room for two fixed steps.
    Step(1, 0.05f);
    EXPECT_THAT(TakeTrace(), ElementsAre("a.start", "fixed", "fixed", "a.update", "call", "routine", "late"));

    engine().SetBackground(true);
    Step();
    engine().SetBackground(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("a.background", "a.foreground"));
}

TEST_F(SceneTest, HooksMayAddDeactivateDestroyAndThrow) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    const Ref<Probe> c = AddProbe("c");
    a.on["update"] = [&] {
        // b is switched off before its turn, so it gets no update in this frame. d starts after
        // c's update but has to wait until a later frame for its own.
        b.node().SetActive(false);
        AddProbe("d");
        a.node().Destroy();
        throw std::runtime_error("broken");
    };
    a.on["destroy"] = [&] { c->Remove(); };
    // Drops the notes of waking and enabling, and of a's own start, which is noted before this
    // runs.
    a.on["start"] = [] { TakeTrace(); };
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("b.start", "c.start", "a.update", "b.disable", "d.wake", "d.enable",
                                         "c.update", "d.start", "a.disable", "a.destroy", "c.disable", "c.destroy"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_FALSE(c);
    // Remove takes the component and leaves its node, while Find passes over b because it is
    // inactive.
    EXPECT_TRUE(scene().Find("c"));
    EXPECT_FALSE(scene().Find("b"));
}

TEST_F(SceneTest, WaitsAndDelayedDestructionCountGameTime) {
    const Ref<Component> owner = scene().Create("a").Add<Component>();
    owner->StartRoutine(NoteAfter("routine", 0.5f));
    owner->node().Destroy(1);
    Time::SetScale(0);
    StepSeconds(2);
    Time::SetScale(0.5f);
    // At half speed 60 frames of 1/60 s make the 0.5 s that the routine waits for, and 120 make
    // the 1 s until destruction; the 2 s at scale 0 count for nothing.
    Step(59);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("routine"));
    Step(59);
    EXPECT_TRUE(owner);
    Step();
    EXPECT_FALSE(owner);
}

TEST_F(SceneTest, ARoutineEndsWithItsNodeEvenFromInsideItself) {
    const std::pair<const char*, void (*)(Component&)> endings[] = {
        {"stop", [](Component& owner) { owner.StopRoutines(); }},
        {"deactivate", [](Component& owner) { owner.node().SetActive(false); }},
        {"destroy", [](Component& owner) { owner.node().Destroy(); }},
        {"throw", [](Component&) { throw std::runtime_error("broken"); }},
    };
    for (const auto& [name, end] : endings) {
        Component& owner = scene().Create(name).Add<Component>();
        owner.StartRoutine(NoteAfter(name, 0, [&, end = end] { end(owner); }));
        Step(3);
        EXPECT_THAT(TakeTrace(), ElementsAre(name));
        EXPECT_EQ(scene().scheduler().routineCount(), 0);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));

    // A routine started on an inactive node is dropped, and does not begin when the node is
    // switched on.
    Component& inactive = scene().Create("inactive").Add<Component>();
    inactive.node().SetActive(false);
    inactive.StartRoutine(NoteAfter("never", 0));
    inactive.node().SetActive(true);
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(SceneTest, DelayedCallsGoOnWhileInactiveAndAreCancelledByName) {
    Component& owner = scene().Create("a").Add<Component>();
    int ticks = 0, others = 0;
    owner.CallRepeatedly("tick", 0, 0.1f, [&] {
        if (++ticks == 5) owner.CancelCall("tick");
    });
    owner.CallLater("other", 1, [&] { ++others; });
    owner.CallLater("late", 2, [&] { ++others; });
    owner.node().SetActive(false);
    StepSeconds(0.35f);
    // The calls came at 0, 0.1, 0.2 and 0.3 s; the fifth at 0.4 cancels the series from inside
    // itself.
    EXPECT_EQ(ticks, 4);
    StepSeconds(1);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(owner.HasCall("tick"));
    EXPECT_TRUE(owner.HasCall("late"));
    owner.node().Destroy();
    StepSeconds(2);
    EXPECT_EQ(others, 1);
}

TEST_F(SceneTest, TransformsFollowTheParentAndReparentingKeepsTheWorldPose) {
    Node& root = Make(R"(<Node position="1 0 0" rotation="0 90 0" scale="2"><Node name="a" position="0 0 1"/></Node>)");
    Node& a = *root.FindBelow("a");
    // The turn points the child's forward offset along +x and the scale doubles it: 1 + 2 * 1 = 3.
    EXPECT_THAT(a.position(), NearVector(Vec3(3, 0, 0), 1e-5f));
    root.SetLocalPosition({0, 5, 0});
    a.SetParent(nullptr);
    EXPECT_THAT(a.position(), NearVector(Vec3(2, 5, 0), 1e-5f));
    EXPECT_THAT(a.forward(), NearVector(kRight, 1e-5f));
    EXPECT_EQ(a.localScale(), Vec3(2));
    root.SetParent(a);
    // root is below a by now, so this would close a loop.
    EXPECT_THROW(a.SetParent(root), std::logic_error);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    Node& root = Make(R"(<Node size="1000 2000">
                           <Node name="bar" anchor="0 1" stretch="horizontal" pivot="0.5 1" size="-100 200">
                             <Node name="corner" anchor="1 0" position="-10 10"/>
                           </Node>
                         </Node>)");
    // The bar is 1000 - 100 = 900 wide and hangs from the top edge at 1000 down to 800. Its lower
    // right corner is (450, 800), and the offset (-10, 10) gives (440, 810).
    EXPECT_EQ(root.FindBelow("corner")->position(), Vec3(440, 810, 0));
    root.SetSize({600, 1000});
    EXPECT_EQ(root.FindBelow("bar")->size(), Vec2(500, 200));
    EXPECT_EQ(root.FindBelow("corner")->position(), Vec3(240, 310, 0));
}

}  // namespace
