#pragma once

#include "engine/physics/Collider.h"

// A ball, which takes the greatest of its node's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);
    Shape ShapeAt(Vec3 scale) const override;

    float radius = 0.5f;
};
