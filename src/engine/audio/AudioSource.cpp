/*
 * Times a clip by the real clock and lets a voice of the sound device follow. Play sets _startsAt
 * and Stop clears it; IsPlaying and time() work from it and the clip's length, without asking the
 * voice. The voice is made once the start is reached, in Play itself or in a later late update,
 * and the setters pass changed settings on to it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Setter("clip", &AudioSource::SetClip);
    type.Setter("loop", &AudioSource::SetLoop);
    type.Setter("mute", &AudioSource::SetMute);
    type.Setter("volume", &AudioSource::SetVolume);
    type.Setter("positional", &AudioSource::SetPositional);
    type.Setter("minDistance", &AudioSource::SetMinDistance);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::SetClip(const std::string& path) {
    Stop();
    if (_clip && _clip->path != path) _clip.reset();  // a track makes room before the next is read
    _clip = Audio::Clip(path);
}

void AudioSource::SetLoop(bool loop) {
    // A clip that has ended stays ended, and one that has gone round finishes the present round.
    if (!IsPlaying()) {
        Stop();
    } else if (Time::realNow() > *_startsAt) {
        // Moves the start to that of the present round. A 10-second clip started at 100 is 3
        // seconds in at 123, so the start becomes 120 and, unlooped, it ends at 130. This must
        // precede the change of _loop, which time() reads.
        _startsAt = Time::realNow() - time();
    }
    _loop = loop;
    UpdateVoice();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    UpdateVoice();
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetPositional(bool positional) {
    _positional = positional;
    UpdateVoice();
}

void AudioSource::SetMinDistance(float distance) {
    _minDistance = distance;
    UpdateVoice();
}

void AudioSource::Play(float delay) {
    Stop();
    if (!_clip || !running()) return;
    _startsAt = Time::realNow() + std::max(delay, 0.0f);
    StartVoiceWhenDue();
    Audio::clipPlayed(_clip->path);
}

void AudioSource::Stop() {
    _startsAt.reset();
    _voice.reset();
}

bool AudioSource::IsPlaying() const {
    if (!_startsAt) return false;
    // Play sets a start only when there is a clip, and SetClip stops before it swaps, so _clip is
    // not null here. The length test keeps a looped empty clip from playing for ever.
    return (_loop && _clip->seconds > 0) || !Time::HasReached(Time::realNow(), *_startsAt + _clip->seconds);
}

float AudioSource::time() const {
    if (!IsPlaying() || Time::realNow() <= *_startsAt) return 0;
    return static_cast<float>(std::fmod(Time::realNow() - *_startsAt, _clip->seconds));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
    StartVoiceWhenDue();
    // The node may have moved, so a positional voice is updated every frame; others change only
    // through the setters.
    if (_positional) UpdateVoice();
    if (_voice) _voice->ReadAhead();
}

// The voice is left to run out by itself: the device is a little behind this clock.
void AudioSource::StartVoiceWhenDue() {
    if (_voice || !_startsAt || !_clip->buffer || !Time::HasReached(Time::realNow(), *_startsAt)) return;
    _voice.emplace(_clip->buffer, VoiceSettings());
}

void AudioSource::UpdateVoice() {
    if (_voice) _voice->Apply(VoiceSettings());
}

SoundDevice::Voice::Settings AudioSource::VoiceSettings() const {
    // Muting is a gain of 0 and not a missing voice, so the clip runs on and is heard from its
    // present place when unmuted.
    SoundDevice::Voice::Settings settings{.gain = _mute ? 0 : _volume, .loop = _loop, .minDistance = _minDistance};
    if (_positional) settings.position = node().position();
    return settings;
}
