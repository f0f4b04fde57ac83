#pragma once

#include <string>

#include "engine/scene/Component.h"

class AudioListener;
class AudioSource;

// Plays effects at places in the scene, each on a node of its own that goes when the effect ends.
class Sound3D final : public Component {
public:
    // Moves the hearing from the application object, or from where it was last put, to `obj`.
    static void SetAudioListener(Node& obj);

    // The effect stays where `playobj` is now. Each gives the effect's id, counted from 1.
    static int PlayEffect(const Node& playobj, const std::string& clipResName, float delay = 0);
    static int PlayEffect(const Node& playobj, const std::string& clipResName, bool isLoop, float delay, float volume);
    static void StopEffect(int id);
    static void StopAllEffect();
    static bool IsEffectPlaying(int id);
    static float GetEffectTime(int id);
    static Ref<AudioSource> QueryEffect(int id);

private:
    void OnWake() override;
    void OnUpdate() override;

    static inline Ref<Sound3D> _instance;
    static inline Ref<AudioListener> _listener;
};
