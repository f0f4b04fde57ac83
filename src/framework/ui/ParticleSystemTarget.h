#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

class ParticleSystem;

// Pulls the particles of the effect on its node toward a target, harder as they age. A particle has arrived when its
// life ends, which can be made to sound and to vibrate.
class ParticleSystemTarget final : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystemTarget>& type);

    // Each frame a particle covers the share age ^ SpeedSmoothness * Speed of the way that is left.
    float Speed = 1;
    float SpeedSmoothness = 1;
    Ref<Node> Target;
    bool needFinishSound = false;
    bool needFinishVibrate = false;  // only together with the sound
    std::string finishSoundId = "Gold";

    // Where the target is, in the space that the particles move in.
    Vec3 ConvertToTargetPosition() const;
    // Does nothing when any effect has sounded an arrival a moment ago.
    void PlayFinishSound();

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<ParticleSystem> currentParticleSystem;
    std::optional<float> finishSoundPlayTime;  // seconds from now
    int vibrateCount = 0;
};
