/*
 * Registers gravity as a field, which OnEnable hands to Physics.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/scene/Registry.h"

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::_gravity);
}
