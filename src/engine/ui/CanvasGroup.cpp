/*
 * Lets assets set a group's opacity and tap catching, and holds opacity between 0 and 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Registry.h"

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Setter("opacity", &CanvasGroup::SetOpacity);
    type.Setter("catchesTaps", &CanvasGroup::SetCatchesTaps);
}

void CanvasGroup::SetOpacity(float opacity) {
    _opacity = Clamp01(opacity);
}
