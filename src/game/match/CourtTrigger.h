#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"

class Ball;

// A volume around the court that removes a ball which has left it.
class CourtTrigger final : public Component, public CollisionListener {
private:
    void OnTriggerEnter(Collider& other) override;

    Routine RemoveAfterItsTake(Ref<Ball> ball);
};
