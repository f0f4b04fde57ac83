#pragma once

#include "engine/scene/Component.h"

// Keeps the particle system on its node moving while the game is paused.
class RealTimeParticle final : public Component {
private:
    void OnUpdate() override;

    double _timeAtLastFrame = 0;
};
