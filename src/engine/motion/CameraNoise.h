#pragma once

#include "engine/motion/VirtualCamera.h"

// Shakes the virtual camera on its node, in game time. The template gives the kind of shake, and the two gains,
// which begin at 0, how hard and how fast it goes.
class CameraNoise final : public Component {
public:
    static void Describe(TypeBuilder<CameraNoise>& type);

    float amplitudeGain = 0;
    float frequencyGain = 0;

private:
    friend class CameraDirector;

    void Shake(Shot& shot, float seconds);

    Vec3 _positionAmplitude{0.1f, 0.1f, 0};  // along the camera's own axes
    Vec3 _rotationAmplitude{0.5f};           // degrees
    float _frequency = 4;                    // changes of direction a second
    double _phase = 0;
};
