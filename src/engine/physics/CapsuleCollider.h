#pragma once

#include "engine/physics/Collider.h"

// A capsule along its node's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);
    Shape ShapeAt(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;  // with both caps
};
