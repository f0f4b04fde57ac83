/*
 * Registers the sun's strength and its two colours as fields.
 */
#include "engine/render/Light.h"

#include "engine/scene/Registry.h"

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("intensity", &Light::intensity);
    type.Field("color", &Light::color);
    type.Field("shade", &Light::shade);
}
