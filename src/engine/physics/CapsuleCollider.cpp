/*
 * Registers the capsule's measures and turns them into a scaled size.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Registry.h"

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Extends<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
}

Collider::Shape CapsuleCollider::ShapeAt(Vec3 scale) const {
    // Radius 0.5 and height 2 at scale (1, 3, 2) give a width of 2 and a height of 6.
    const float width = 2 * radius * std::max(scale.x, scale.z);
    return {Shape::Kind::Capsule, {width, std::max(width, height * scale.y), width}};
}
