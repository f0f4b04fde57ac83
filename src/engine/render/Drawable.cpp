/*
 * Registers the two ordering settings that drawables have in common.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Registry.h"

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Field("order", &Drawable::order);
    type.Field("onTop", &Drawable::onTop);
}
