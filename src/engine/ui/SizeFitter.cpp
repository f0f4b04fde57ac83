#include "engine/ui/SizeFitter.h"

#include "engine/scene/Registry.h"

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type) {
    type.Field("fitWidth", &SizeFitter::fitWidth);
    type.Field("fitHeight", &SizeFitter::fitHeight);
}

void SizeFitter::Arrange() {
    // The width first, since the height of a text or a grid depends on it.
    if (fitWidth) node().SetSize({PreferredSizeOf(node(), kHorizontal), node().size().y});
    if (fitHeight) node().SetSize({node().size().x, PreferredSizeOf(node(), kVertical)});
}
