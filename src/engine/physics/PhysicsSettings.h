#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

// Gives a scene its gravity, for as long as it is enabled.
class PhysicsSettings final : public Component {
public:
    static void Describe(TypeBuilder<PhysicsSettings>& type);

private:
    void OnEnable() override { Physics::SetGravity(_gravity); }
    void OnDisable() override { Physics::SetGravity(Physics::kDefaultGravity); }

    Vec3 _gravity = Physics::kDefaultGravity;
};
