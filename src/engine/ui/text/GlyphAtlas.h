#pragma once

#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <vector>

#include "engine/ui/text/Glyph.h"
#include "engine/ui/text/Typeface.h"

// Keeps each glyph as a field of distances from its outline, so that one picture serves every size and every width
// of outline with a sharp edge.
class GlyphAtlas {
public:
    // In ems: how far the field reaches outside the ink and inside it.
    static constexpr float kOuterReach = 0.25f;
    static constexpr float kInnerReach = 0.0625f;

    // The field's value, from 0 to 1, that far outside the ink.
    static constexpr float ValueAt(float distance) { return (kOuterReach - distance) / (kOuterReach + kInnerReach); }

    Glyph::Picture Add(const std::vector<OutlineSegment>& outline, float weight);

private:
    // The top left of a free place on the present page, which may be a new one.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::shared_ptr<Texture> _page;
    glm::ivec2 _next{0};
    int _rowHeight = 0;
};
