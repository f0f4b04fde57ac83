/*
 * Registers the four values of the look with the type builder under their members' names.
 */
#include "engine/render/PostVolume.h"

#include "engine/scene/Registry.h"

void PostVolume::Describe(TypeBuilder<PostVolume>& type) {
    type.Field("weight", &PostVolume::weight);
    type.Field("saturation", &PostVolume::saturation);
    type.Field("tint", &PostVolume::tint);
    type.Field("vignette", &PostVolume::vignette);
}
