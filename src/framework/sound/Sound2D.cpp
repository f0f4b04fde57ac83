/*
 * Plays clips through AudioSource components that sit on the node of the single recorded instance.
 * An effect takes the first pooled source that is not playing, or a new one, and the shared
 * EffectsInPlay gives it the id by which later calls reach it. The background track has a source
 * of its own, made at the first request. Two mute flags are held in memory and in the save store,
 * and setting one also updates the sources made so far. OnWake has to run before any sound is
 * played, since new sources are added through the instance that it records.
 */
#include "framework/sound/Sound2D.h"

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"
#include "engine/platform/SaveStore.h"
#include "framework/sound/EffectsInPlay.h"

namespace {

// Read from the save store at its first use.
class MuteFlag {
public:
    explicit MuteFlag(const char* key) : _key(key) {}

    bool Get() {
        // Only a stored 1 counts as muted. The optional tells "not read yet" from "read as false",
        // so the store is asked once.
        if (!_muted) _muted = Engine::Get().store().GetInt(_key) == 1;
        return *_muted;
    }
    void Set(bool muted) {
        Engine::Get().store().SetInt(_key, muted ? 1 : 0);
        _muted = muted;
    }

private:
    const char* _key;
    std::optional<bool> _muted;
};

MuteFlag sIsSoundEffectMute("IsSoundEffectMute");
MuteFlag sIsBackgroundMute("IsBackgroundMute");
// Ending an effect here merely stops its source, which stays on the node for TakeIdleSource to
// hand out again.
EffectsInPlay sAudioEffectSources([](AudioSource& source) { source.Stop(); });
std::vector<Ref<AudioSource>> sAudioEffectSourceBuffer;
Ref<AudioSource> sAudioBackgroundSource;

}  // namespace

int Sound2D::PlayEffect(const std::string& clipResName, float delay) {
    return PlayEffect(clipResName, false, delay, 1);
}

int Sound2D::PlayEffect(const std::string& clipResName, bool isLoop, float delay, float volume) {
    return sAudioEffectSources.Play(TakeIdleSource(), clipResName, isLoop, delay, volume);
}

void Sound2D::StopEffect(int id) {
    sAudioEffectSources.Stop(id);
}

void Sound2D::StopAllEffect() {
    sAudioEffectSources.StopAll();
}

bool Sound2D::IsEffectPlaying(int id) {
    return sAudioEffectSources.IsPlaying(id);
}

float Sound2D::GetEffectTime(int id) {
    return sAudioEffectSources.TimeOf(id);
}

Ref<AudioSource> Sound2D::QueryEffect(int id) {
    return sAudioEffectSources.Find(id);
}

void Sound2D::PlayBackground(const std::string& clipResName, float volume, float fadeInDuration) {
    if (!sAudioBackgroundSource) sAudioBackgroundSource = _instance->node().Add<AudioSource>();
    AudioSource& source = *sAudioBackgroundSource;
    // A repeated request returns before anything is changed, so a new volume or fade is ignored
    // too.
    if (source.IsPlaying() && source.clip()->path == clipResName) return;

    source.SetClip(clipResName);
    source.SetLoop(true);
    source.SetMute(IsBackgroundMute());
    // An earlier fade that is still running would go on writing its own volume over the one set
    // below.
    Tween::KillOwnedBy(source);
    source.SetVolume(fadeInDuration > 0 ? 0 : volume);
    if (fadeInDuration > 0) Tween::To(source, &AudioSource::volume, &AudioSource::SetVolume, volume, fadeInDuration);
    source.Play();
}

Ref<AudioSource> Sound2D::GetBackground() {
    return sAudioBackgroundSource && sAudioBackgroundSource->IsPlaying() ? sAudioBackgroundSource : nullptr;
}

void Sound2D::StopBackground() {
    if (sAudioBackgroundSource) sAudioBackgroundSource->Stop();
}

bool Sound2D::IsSoundEffectMute() {
    return sIsSoundEffectMute.Get();
}

void Sound2D::SetIsSoundEffectMute(bool mute) {
    sIsSoundEffectMute.Set(mute);
    // Idle sources are updated as well, because a later effect may reuse them.
    for (const Ref<AudioSource>& source : sAudioEffectSourceBuffer) {
        if (source) source->SetMute(mute);
    }
}

bool Sound2D::IsBackgroundMute() {
    return sIsBackgroundMute.Get();
}

void Sound2D::SetIsBackgroundMute(bool mute) {
    sIsBackgroundMute.Set(mute);
    if (sAudioBackgroundSource) sAudioBackgroundSource->SetMute(mute);
}

void Sound2D::OnWake() {
    _instance = this;
    node().Add<AudioListener>();
}

void Sound2D::OnUpdate() {
    sAudioEffectSources.DropEnded();
}

AudioSource& Sound2D::TakeIdleSource() {
    for (const Ref<AudioSource>& source : sAudioEffectSourceBuffer) {
        if (source && !source->IsPlaying()) return *source;
    }
    // The reference is to the component and not to the vector's element, so it survives later
    // growth of the pool.
    return *sAudioEffectSourceBuffer.emplace_back(_instance->node().Add<AudioSource>());
}
