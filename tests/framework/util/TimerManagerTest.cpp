/*
 * Checks TimerManager's millisecond and frame timers, and then how singletons live across a scene
 * load. A Listener component adds a character to a string for each callback, so the string shows
 * which timers fired, how often and in what order. Steps with a given length make the due times
 * exact.
 */
#include "framework/util/TimerManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

struct Listener : Component {
    void Note(char mark) { heard += mark; }
    void NoteAndStop() {
        Note('s');
        // A newly bound callback cancels the running loop because callbacks match by object and
        // method. Adding a timer straight afterwards tests a change to the list while it is being
        // run; its 10 seconds are never reached.
        TimerManager::Instance()->ClearTimer(Bind(this, &Listener::NoteAndStop));
        TimerManager::Instance()->DoOnce(10'000, Bind(this, &Listener::Note), '!');
    }

    std::string heard;
};

class TimerManagerTest : public EngineTest {
protected:
    TimerManager& timers = *TimerManager::Instance();
    Listener& listener = scene().Create("Listener").Add<Listener>();
    const Callback<void(char)> note = Bind(&listener, &Listener::Note);
};

TEST_F(TimerManagerTest, ALoopMakesUpForMissedPeriods) {
    timers.DoLoop(100, 100, note, 'x');
    // At 350 ms three periods have passed and are made up in one step. 390 ms adds none, and 410
    // ms passes the fourth.
    Step(1, 0.35f);
    EXPECT_EQ(listener.heard, "xxx");
    Step(1, 0.04f);
    EXPECT_EQ(listener.heard, "xxx");
    Step(1, 0.02f);
    EXPECT_EQ(listener.heard, "xxxx");
}

TEST_F(TimerManagerTest, OnlyFrameTimersRunInAPause) {
    Time::SetScale(0);
    timers.DoOnce(1, note, 'm');
    timers.DoFrameLoop(1, 2, note, 'f');
    timers.Schedule(listener, 0.01f, [&] { listener.Note('s'); });
    for (int frame = 0; frame < 5; ++frame, listener.Note('.')) Step();
    // The dot is written after each step, so the frame loop ran in steps 1, 3 and 5, while the two
    // timers in scaled time waited.
    EXPECT_EQ(listener.heard, "f..f..f.");
    Time::SetScale(1);
    Step();
    EXPECT_TRUE(listener.heard.ends_with("ms"));
}

TEST_F(TimerManagerTest, AOneShotRemovesItselfAndCancellingRemovesTheFirst) {
    timers.DoOnce(300, note, 'a');
    timers.DoOnce(200, note, 'b');
    timers.DoOnce(0, note, 'c');
    Step(3);
    EXPECT_EQ(listener.heard, "c");
    // Both waiting timers match this callback. The one added first, 'a', is removed, although 'b'
    // is due sooner.
    timers.ClearTimer(Bind(&listener, &Listener::Note));
    StepSeconds(1);
    EXPECT_EQ(listener.heard, "cb");

    timers.DoFrameOnce(1, note, 'd');
    timers.ClearAllTimer();
    EXPECT_FALSE(timers.Create(false, true, 0, 0, note, 'e'));
    Step(3);
    EXPECT_EQ(listener.heard, "cb");
}

TEST_F(TimerManagerTest, ALoopThatItsCallbackCancelsStopsAtOnce) {
    timers.DoLoop(10, 10, Bind(&listener, &Listener::NoteAndStop));
    // A step of 100 ms covers ten periods, yet the loop must not make up the other nine once it
    // has been cancelled.
    Step(2, 0.1f);
    EXPECT_EQ(listener.heard, "s");
}

struct Referee : Singleton<Referee> {};
struct Umpire : Singleton<Umpire> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, AMadeOneOutlivesTheSceneAndAFoundOneEndsWithItForGood) {
    const TempFolder assets;
    ReplaceFile(assets / "Scenes/Empty.xml", "<Scene/>");
    Resources::SetFolder(assets.path());

    const Ref<Referee> made = Referee::Instance();
    EXPECT_EQ(made->node().name(), "(singleton) " + TypeName(typeid(Referee)));
    // This one is found in the scene and so goes with it. Instance then gives nothing instead of
    // making a new one, and the made Referee is the single root left.
    const Ref<Umpire> placed = scene().Create("Chair").Add<Umpire>();
    EXPECT_EQ(Umpire::Instance(), placed);

    scene().Load("Empty");
    Step();
    EXPECT_TRUE(made && Referee::Instance() == made);
    EXPECT_FALSE(Umpire::Instance());
    EXPECT_EQ(scene().roots().size(), 1u);
}

}  // namespace
