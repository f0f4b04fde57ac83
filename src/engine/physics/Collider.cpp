/*
 * Registers the fields that colliders share, and keeps a collider in the PhysicsWorld between
 * OnEnable and OnDisable, as the world holds a bare pointer to it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Registry.h"

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center);
    type.Field("trigger", &Collider::trigger);
    type.Field("bounce", &Collider::bounce);
    type.Field("friction", &Collider::friction);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}
