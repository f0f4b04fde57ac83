#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"

// The pickup by the net, which starts the forced-perfect buff when the ball touches it.
class PerfectItem final : public Component, public CollisionListener {
private:
    void OnTriggerEnter(Collider& other) override;
};
