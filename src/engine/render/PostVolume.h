#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A look laid over the whole scene, under the canvases. Of several, the heaviest counts.
class PostVolume final : public Component {
public:
    static void Describe(TypeBuilder<PostVolume>& type);

    float weight = 1;  // from 0, no effect, to 1
    float saturation = 0.55f;
    Color tint{0.82f, 0.94f, 1};
    Color vignette{0.08f, 0.13f, 0.4f, 0.75f};  // the corners; its opacity is the strength
};
