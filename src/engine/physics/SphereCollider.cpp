/*
 * Registers the radius and turns it into a scaled size.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Registry.h"

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Extends<Collider>();
    type.Field("radius", &SphereCollider::radius);
}

Collider::Shape SphereCollider::ShapeAt(Vec3 scale) const {
    // Radius 0.5 at scale (1, 3, 2) gives 3 along each axis.
    return {Shape::Kind::Sphere, Vec3(2 * radius * std::max({scale.x, scale.y, scale.z}))};
}
