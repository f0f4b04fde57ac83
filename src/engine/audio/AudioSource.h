#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/SoundDevice.h"
#include "engine/scene/Component.h"

struct AudioClip;

// Plays one clip at a time. It keeps its own time, on the real clock, so it answers the same with or without a sound
// device. Disabling it stops it.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    bool playOnEnable = false;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // By resource path. It stops what was playing.
    void SetClip(const std::string& path);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // Heard from the node's place: at full volume up to the minimum distance, and half as loud at each doubling of it.
    bool positional() const { return _positional; }
    void SetPositional(bool positional);
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float distance);

    // From the beginning, after `delay` seconds. It does nothing without a clip, or unless the source is running.
    void Play(float delay = 0);
    void Stop();
    // True during the delay too.
    bool IsPlaying() const;
    // The position in the clip, in seconds; 0 during the delay and when stopped.
    float time() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

    void StartVoiceWhenDue();
    void UpdateVoice();
    SoundDevice::Voice::Settings VoiceSettings() const;

    std::shared_ptr<const AudioClip> _clip;
    std::optional<double> _startsAt;  // real time
    std::optional<SoundDevice::Voice> _voice;
    float _volume = 1;
    float _minDistance = 1;
    bool _loop = false;
    bool _mute = false;
    bool _positional = false;
};
