#pragma once

#include "engine/physics/Collider.h"

// A box along its node's axes.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);
    Shape ShapeAt(Vec3 scale) const override { return {Shape::Kind::Box, size * scale}; }

    Vec3 size = kOne;
};
