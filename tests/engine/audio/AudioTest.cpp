/*
 * Checks what sources sound like and how they keep time, mostly through a loopback device whose
 * mixed samples the tests can read. Each test writes its clips into a temporary asset folder, and
 * the fixture restarts the engine on that folder. Hear steps a frame and mixes the same length of
 * sound, which keeps the game and the device level with each other, then reports the peaks. The
 * final test opens a device with no engine around it.
 */
#include "engine/audio/Audio.h"

#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Wave.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tone peaks at 10000 / 32768, about 0.31, and at about 0.22 on each side when centred. The
// tests take less than this limit as silence and more than 0.1 as sound.
constexpr float kSilent = 1e-3f;

std::string Tone(float seconds) {
    Wave wave{SoundDevice::kMixRate};
    for (int i = 0; i < RoundToInt(seconds * wave.sampleRate); ++i) wave.samples.push_back(10000 * std::sin(i * 0.1));
    return wave.Encode();
}

class AudioTest : public EngineTest {
protected:
    // The clip is written before the restart, so the engine starts with it in place.
    AudioTest() {
        WriteClip("tone", Tone(0.5f));
        RestartWith(SoundDevice::OpenLoopback());
    }

    void WriteClip(const std::string& name, std::string_view bytes) {
        ReplaceFile(_assets.path() + "/Clips/" + name + ".wav", bytes);
    }

    void RestartWith(std::shared_ptr<SoundDevice> device) {
        Outside outside = DefaultOutside();
        outside.assetFolder = _assets.path();
        outside.sound = std::move(device);
        Restart(outside);
    }

    AudioSource& MakeSource(const std::string& attributes = "") {
        return *Make("<Node><AudioSource clip='Clips/tone' " + attributes + "/></Node>").Get<AudioSource>();
    }

    // Runs frames, and gives the left and right peaks of what is heard in the last. A change of volume takes the
    // mixer part of a frame.
    Vec2 Hear(int frames = 3) {
        Vec2 peak{0};
        for (int i = 0; i < frames; ++i) {
            Step();
            peak = Vec2(0);
            for (const Vec2 sample : Audio::device()->Mix(kFrame)) peak = glm::max(peak, glm::abs(sample));
        }
        return peak;
    }

private:
    TempFolder _assets;
};

TEST_F(AudioTest, MuteVolumesAndTheBackgroundShapeWhatIsHeard) {
    AudioSource& source = MakeSource("loop='true' playOnEnable='true'");
    const float full = Hear().x;
    ASSERT_GT(full, 0.1f);

    source.SetMute(true);
    EXPECT_LT(Hear().x, kSilent);
    source.SetMute(false);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Hear().x, full / 2, 0.01f);
    AudioListener::SetVolume(0);
    EXPECT_LT(Hear().x, kSilent);
    AudioListener::SetVolume(1);
    // In the background the loop is silenced, and it is heard again at its former volume
    // afterwards.
    engine().SetBackground(true);
    EXPECT_LT(Hear().x, kSilent);
    engine().SetBackground(false);
    EXPECT_NEAR(Hear(40).x, full / 2, 0.01f) << "in the second round of the loop";
    source.node().SetActive(false);
    EXPECT_LT(Hear().x, kSilent);
}

// At 60 frames a second the delay is 15 frames and the tone 30, so it sounds from frame 15 to
// frame 44. The last two checks listen at frames 43 and 47.
TEST_F(AudioTest, ADelayedSoundIsHeardOnceAndOnlyAfterItsDelay) {
    MakeSource().Play(0.25f);
    for (int frame = 1; frame < 15; ++frame) EXPECT_LT(Hear(1).x, kSilent) << frame;
    EXPECT_GT(Hear(1).x, 0.1f);
    EXPECT_GT(Hear(28).x, 0.1f);
    EXPECT_LT(Hear(4).x, kSilent);
}

TEST_F(AudioTest, ASourceKeepsRealTimeWithOrWithoutADevice) {
    for (const bool hasDevice : {true, false}) {
        SCOPED_TRACE(hasDevice);
        if (!hasDevice) RestartWith(nullptr);
        // Stops game time, so whatever still moves on below runs on real time.
        Time::SetScale(0);
        AudioSource& once = MakeSource();
        AudioSource& looped = MakeSource("loop='true'");
        once.Play(0.25f);
        looped.Play();

        Step(6);
        EXPECT_TRUE(once.IsPlaying());
        // A source waiting out its delay counts as playing, with its time still at zero.
        EXPECT_EQ(once.time(), 0);
        Step(38);
        // 44 frames less the 15 of the delay.
        EXPECT_NEAR(once.time(), 29 * kFrame, 1e-4f);
        Step();
        EXPECT_FALSE(once.IsPlaying());
        // 45 frames are 0.75 seconds, which is one round of 0.5 and 0.25 of the next.
        EXPECT_NEAR(looped.time(), 0.25f, 1e-4f);

        // Ending the loop lets the current round finish, 15 frames more. Turning looping on does
        // not revive a source that has ended.
        looped.SetLoop(false);
        once.SetLoop(true);
        EXPECT_TRUE(looped.IsPlaying());
        EXPECT_FALSE(once.IsPlaying());
        Step(15);
        EXPECT_FALSE(looped.IsPlaying());
    }
}

TEST_F(AudioTest, APositionalSourceIsHeardFromItsSideAndFadesWithDistance) {
    Node& listener = Make("<Node><AudioListener/></Node>");
    Node& source = MakeSource("positional='true' minDistance='5' loop='true' playOnEnable='true'").node();
    source.SetPosition({5, 0, 0});
    const Vec2 near = Hear();
    // The source is on the right, and y holds the right peak.
    EXPECT_GT(near.y, 2 * near.x);

    source.SetPosition({10, 0, 0});
    // Twice the minimum distance gives half the volume, 5 / 10.
    EXPECT_NEAR(Hear().y, near.y / 2, 0.01f);
    listener.SetRotation(FromEuler({0, 180, 0}));
    // With the listener turned about, the same sound arrives on the left.
    EXPECT_NEAR(Hear().x, near.y / 2, 0.01f);
}

TEST_F(AudioTest, AMissingOrBrokenClipIsOneErrorAndPlaysAsSilence) {
    std::string eightBit = Tone(0.1f);
    // The low byte of the bits per sample in a WAV header, which turns 16 into 8.
    eightBit[34] = 8;
    WriteClip("eightBit", eightBit);
    WriteClip("cut", Tone(0.1f).substr(0, 100));
    WriteClip("text", "not a sound");

    AudioSource& source = MakeSource("loop='true'");
    for (const std::string path : {"Clips/missing", "Clips/eightBit", "Clips/cut", "Clips/text"}) {
        source.SetClip(path);
        // Set twice on purpose: the same bad clip must still give a single error.
        source.SetClip(path);
        source.Play();
        EXPECT_LT(Hear().x, kSilent);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path + ".wav")));
    }
}

TEST_F(AudioTest, PreloadedEffectsReadNoFileAndMusicIsLetGo) {
    WriteClip("music", Tone(6));
    Audio::Preload("Clips");
    const int filesRead = Resources::filesRead();
    AudioSource& source = MakeSource("playOnEnable='true'");
    EXPECT_EQ(Resources::filesRead(), filesRead);

    source.SetClip("Clips/music");
    // A weak pointer does not keep the clip alive, so its expiry shows that nothing else held on
    // to it.
    const std::weak_ptr music = source.clip();
    source.SetClip("Clips/tone");
    EXPECT_TRUE(music.expired());
}

TEST_F(AudioTest, ATrackIsReadAsItPlaysGoesRoundAndOutlastsAStall) {
    const std::string music = Tone(6);
    WriteClip("music", music);
    AudioSource& source = MakeSource("loop='true' playOnEnable='true'");
    source.SetClip("Clips/music");
    source.Play();

    // Sample for sample, across the pieces that it is read in: a centred mono voice has 1/sqrt(2) on each side.
    const Wave wave = Wave::Decode(music);
    std::vector<Vec2> heard;
    // Five seconds of a six-second track, so every index stays within the first round. The hundred
    // frames after that pass its end.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        for (const Vec2 sample : Audio::device()->Mix(kFrame)) heard.push_back(sample);
    }
    for (std::size_t i = 0; i < heard.size(); ++i) {
        ASSERT_NEAR(heard[i].x, wave.samples[i] / 32768.0f * std::numbers::sqrt2_v<float> / 2, 1e-5f) << i;
    }
    EXPECT_GT(Hear(100).x, 0.1f) << "in the second round";

    Audio::device()->Mix(2);  // longer than what is read ahead, with no frame to read more
    EXPECT_GT(Hear().x, 0.1f) << "after the stall";

    source.SetLoop(false);
    // 200 frames are about 3.3 seconds: the first stretch ends within the round and the second
    // beyond it.
    EXPECT_GT(Hear(200).x, 0.1f) << "finishing the round";
    EXPECT_LT(Hear(200).x, kSilent) << "after its end";
}

TEST(SoundDevice, WithoutOneThereIsOneLineOnStandardError) {
    // No SDL driver has this name, so opening a device must fail.
    setenv("SDL_AUDIODRIVER", "none", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SoundDevice::Open(), nullptr);
    // The pattern has to match the whole text, and so allows exactly one line.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*no sound device[^\n]*\n"));
}

}  // namespace
