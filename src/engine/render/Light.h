#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// The sun, shining along its node's forward axis. Only the first in the hierarchy counts.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    float intensity = 1.15f;  // at this value a lit surface shows exactly its own colour
    Color color;
    Color shade{0.68f, 0.71f, 0.87f};  // multiplies what faces away or lies in shadow
};
