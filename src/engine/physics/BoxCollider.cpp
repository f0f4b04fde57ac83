/*
 * Registers the box's size beside the fields it takes from Collider.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Registry.h"

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Extends<Collider>();
    type.Field("size", &BoxCollider::size);
}
