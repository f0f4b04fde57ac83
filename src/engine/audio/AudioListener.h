#pragma once

#include "engine/scene/Component.h"

// The place from which positional sources are heard. Keep one running at a time.
class AudioListener final : public Component {
public:
    // Of all sound, from 0 to 1.
    static float volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override { Place(); }
    void OnLateUpdate() override { Place(); }

    void Place() const;
};
