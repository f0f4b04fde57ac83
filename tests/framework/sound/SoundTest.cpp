/*
 * Plays sounds by key and checks which clips start, which source a key stands for, and how stops,
 * fades and mutes reach it. Two replaceable hooks turn a key into its table row, and the clips
 * that start are gathered in a list. Effects are numbered from 1 as they begin, so tests can also
 * reach one that its key no longer names.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/SaveStore.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/sound/Sound2D.h"
#include "framework/sound/Sound2DKey2AudioProxy.h"
#include "framework/sound/Sound3D.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        app.Add<Sound2D>();
        app.Add<Sound3D>();
        // These hooks are static and one test clears them, so they are set again for each test.
        SampleSound2D::OnKey2Audio = &Sound2DKey2AudioProxy::OnKey2Audio;
        SampleSound2D::OnKey2AudioNoParam = &Sound2DKey2AudioProxy::OnKey2AudioNoParam;
        Audio::clipPlayed = [this](const std::string& clip) { played.push_back(clip); };
    }
    // The callback holds a pointer to this fixture and is reachable from everywhere, so it must go
    // before the fixture does.
    ~SoundTest() override { Audio::clipPlayed = {}; }

    Node& app = scene().Create("App");
    std::vector<std::string> played;
};

TEST_F(SoundTest, AKeyPlaysItsRowAndStopsOnlyItsNewestEffect) {
    SampleSound2D::PlayEffect("tape");
    SampleSound2D::PlayEffect("tape");
    EXPECT_THAT(played, ElementsAre("Sounds/Effects/Typing", "Sounds/Effects/Typing"));
    // The key stands for the second of the two effects, the one started last.
    EXPECT_EQ(SampleSound2D::QueryEffect("tape"), Sound2D::QueryEffect(2));
    EXPECT_EQ(SampleSound2D::QueryEffect("tape")->volume(), SoundTemplate::Tem("tape")->volume);

    StepSeconds(3.25f);
    // After 3.25 s the clip is 0.25 s into a round, so the first 3 s were whole rounds.
    EXPECT_NEAR(SampleSound2D::GetEffectTime("tape"), 0.25f, 0.02f) << "the row loops";
    SampleSound2D::StopEffect("tape");
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("tape"));
    EXPECT_TRUE(Sound2D::IsEffectPlaying(1));

    // The reference is taken beforehand because the source may no longer be found by number once
    // everything has stopped.
    const Ref<AudioSource> older = Sound2D::QueryEffect(1);
    SampleSound2D::StopAllEffect();
    EXPECT_FALSE(older->IsPlaying());
}

TEST_F(SoundTest, NothingPlaysWithoutARowOrAResolver) {
    const auto playEveryWay = [&](const std::string& key) {
        SampleSound2D::PlayEffect(key);
        SampleSound2D::PlayEffect(key, true, 0, 1);
        SampleSound2D::Play3DEffect(app, key);
        SampleSound2D::PlayBackground(key, 0);
        SampleSound2D::StopEffect(key);
    };
    playEveryWay("unknown");
    SampleSound2D::OnKey2Audio = nullptr;
    SampleSound2D::OnKey2AudioNoParam = nullptr;
    // "click" does have a row, so only the missing hooks can keep it silent.
    playEveryWay("click");
    EXPECT_THAT(played, IsEmpty());
}

TEST_F(SoundTest, OnlyAnEndedSourceIsTakenAgainAndItsOldKeyCannotStopIt) {
    // This effect hasn't begun to sound, but its source is taken all the same and mustn't go to
    // the next key.
    SampleSound2D::PlayEffect("click", false, 1, 1);
    SampleSound2D::PlayEffect("Gold");
    const Ref<AudioSource> source = SampleSound2D::QueryEffect("Gold");
    EXPECT_NE(source, SampleSound2D::QueryEffect("click")) << "which is waiting out its delay";

    source->Stop();
    SampleSound2D::PlayEffect("LvUp");
    EXPECT_EQ(SampleSound2D::QueryEffect("LvUp"), source);
    // "Gold" last played on the source that "LvUp" now uses, so stopping it by the old key must do
    // nothing.
    SampleSound2D::StopEffect("Gold");
    EXPECT_TRUE(SampleSound2D::IsEffectPlaying("LvUp"));

    StepSeconds(3);
    EXPECT_FALSE(SampleSound2D::QueryEffect("LvUp"));
}

TEST_F(SoundTest, TheSameTrackGoesOnAndAnotherStartsAfresh) {
    SampleSound2D::PlayBackground("HomeBgm", 2);
    const Ref<AudioSource> music = SampleSound2D::GetBackground();
    EXPECT_EQ(music->volume(), 0);
    StepSeconds(1);
    // Asking for the track already playing neither restarts it nor cuts its fade short: halfway
    // through the two seconds the volume is still between silence and the row's.
    SampleSound2D::PlayBackground("HomeBgm", 0);
    EXPECT_NEAR(music->time(), 1, 0.02f);
    EXPECT_GT(music->volume(), 0);
    EXPECT_LT(music->volume(), SoundTemplate::Tem("HomeBgm")->volume);

    SampleSound2D::PlayBackground("BattleBgm", 0);
    EXPECT_EQ(music->time(), 0);
    StepSeconds(2);
    // Left running, the fade begun for the first track would have gone on setting the volume
    // during these two seconds.
    EXPECT_EQ(music->volume(), SoundTemplate::Tem("BattleBgm")->volume) << "the earlier fade has been stopped";

    SampleSound2D::StopBackground();
    EXPECT_FALSE(SampleSound2D::GetBackground());
    SampleSound2D::PlayBackground("BattleBgm", 0);
    // The home track is listed once, as its second request started nothing, and the battle track
    // twice, as it was stopped in between.
    EXPECT_THAT(played, ElementsAre("Sounds/Music/Home", "Sounds/Music/Battle", "Sounds/Music/Battle"));
}

TEST_F(SoundTest, TheMutesAreStoredAndReachWhatIsPlaying) {
    SaveStore& store = engine().store();
    store.SetInt("IsBackgroundMute", 1);
    // Only 1 means muted here: with a stored 2 the effect below is heard.
    store.SetInt("IsSoundEffectMute", 2);
    SampleSound2D::PlayBackground("HomeBgm", 0);
    SampleSound2D::PlayEffect("tape");
    EXPECT_TRUE(SampleSound2D::GetBackground()->mute());
    EXPECT_FALSE(SampleSound2D::QueryEffect("tape")->mute());

    SampleSound2D::SetIsBackgroundMute(false);
    SampleSound2D::SetIsSoundEffectMute(true);
    // The mute must reach this effect, started after the switch, as well as the one already
    // playing.
    SampleSound2D::PlayEffect("click");
    EXPECT_FALSE(SampleSound2D::GetBackground()->mute());
    EXPECT_TRUE(SampleSound2D::QueryEffect("tape")->mute());
    EXPECT_TRUE(SampleSound2D::QueryEffect("click")->mute());
    EXPECT_EQ(store.GetInt("IsBackgroundMute"), 0);
    EXPECT_EQ(store.GetInt("IsSoundEffectMute"), 1);
}

TEST_F(SoundTest, APositionalEffectStaysWhereItBeganAndItsNodeGoesWithIt) {
    Node& ball = scene().Create("Ball");
    ball.SetPosition({1, 2, 3});
    const int nodes = scene().nodeCount();
    SampleSound2D::Play3DEffect(ball, "Ground");
    SampleSound2D::Play3DEffect(ball, "tape");
    ball.SetPosition(kZero);
    // The ball has moved away, but the sound stays at the place where it began.
    EXPECT_EQ(Sound3D::QueryEffect(1)->node().position(), Vec3(1, 2, 3));

    StepSeconds(2);
    // After two seconds "Ground" has ended and taken its node with it, while "tape" loops and
    // keeps one.
    EXPECT_EQ(scene().nodeCount(), nodes + 1);
    Sound3D::StopAllEffect();
    Sound3D::SetAudioListener(ball);
    // Setting the same listener again must not add a second one.
    Sound3D::SetAudioListener(ball);
    // The stopped effect's node is gone only after a step.
    Step();
    EXPECT_EQ(scene().nodeCount(), nodes);
    EXPECT_THAT(scene().FindAll<AudioListener>(), ElementsAre(ball.Get<AudioListener>()));
}

}  // namespace
