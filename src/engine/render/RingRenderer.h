#pragma once

#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

// A sprite bent into a ring as wide as its node's x scale: the sprite's top edge is the outside, its bottom the inside.
// Without `inner` or `thickness` the ring is a disc.
class RingRenderer final : public SpriteRenderer {
public:
    static void Describe(TypeBuilder<RingRenderer>& type);

    void Draw(DrawList& list) override;

    // The ring reaches in to this node's width.
    Ref<Node> inner;
    // Makes it a line along that width instead, this thick in the world at any scale.
    float thickness = 0;
    // Keeps the ring's shape in the picture but draws it at this height, behind whatever stands there.
    std::optional<float> floor;
};
