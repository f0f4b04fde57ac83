#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class AudioSource;
class Node;

// Plays sounds by their keys in the sound table, so that the game never names a file. A key without a row plays
// nothing.
class SampleSound2D {
public:
    using EventKey2AudioInfo =
        Callback<void(const std::string& key, std::string& clipResName, bool& isLoop, float& delay, float& volume)>;
    using EventKey2AudioInfoNoParam = Callback<void(const std::string& key, std::string& clipResName)>;

    // Installed at start-up: see Sound2DKey2AudioProxy.
    static inline EventKey2AudioInfo OnKey2Audio;
    static inline EventKey2AudioInfoNoParam OnKey2AudioNoParam;

    static void PlayEffect(const std::string& key);
    static void PlayEffect(const std::string& key, bool isLoop, float delay, float volume);
    static void Play3DEffect(const Node& obj, const std::string& key);
    static void StopAllEffect();

    // These four reach only the effect last played for the key.
    static void StopEffect(const std::string& key);
    static bool IsEffectPlaying(const std::string& key);
    static float GetEffectTime(const std::string& key);
    static Ref<AudioSource> QueryEffect(const std::string& key);

    static void PlayBackground(const std::string& key, float fadeInDuration);
    static Ref<AudioSource> GetBackground();
    static void StopBackground();

    static bool IsSoundEffectMute();
    static void SetIsSoundEffectMute(bool mute);
    static bool IsBackgroundMute();
    static void SetIsBackgroundMute(bool mute);
};
