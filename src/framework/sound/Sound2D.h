#pragma once

#include <string>

#include "engine/scene/Component.h"

class AudioSource;

// Plays clips by resource path: one background track, and effects on a pool of sources that only grows. It sits on
// the application object, from where all sound is heard.
class Sound2D final : public Component {
public:
    // Each gives the effect's id, counted from 1.
    static int PlayEffect(const std::string& clipResName, float delay = 0);
    static int PlayEffect(const std::string& clipResName, bool isLoop, float delay, float volume);
    static void StopEffect(int id);
    static void StopAllEffect();
    static bool IsEffectPlaying(int id);
    static float GetEffectTime(int id);
    static Ref<AudioSource> QueryEffect(int id);

    // The track that is already playing just goes on.
    static void PlayBackground(const std::string& clipResName, float volume, float fadeInDuration);
    // None unless it is playing.
    static Ref<AudioSource> GetBackground();
    static void StopBackground();

    // Both are kept in the save store.
    static bool IsSoundEffectMute();
    static void SetIsSoundEffectMute(bool mute);
    static bool IsBackgroundMute();
    static void SetIsBackgroundMute(bool mute);

private:
    void OnWake() override;
    void OnUpdate() override;

    static AudioSource& TakeIdleSource();

    static inline Ref<Sound2D> _instance;
};
