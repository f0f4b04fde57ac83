/*
 * Turns a sprite's size, pivot and slice into a rectangle in the node's space for the draw list.
 * The base class's drawing needs a sprite, unlike RingRenderer's, which replaces it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Resources.h"

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Extends<Drawable>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    // Writes the alpha of `color`, so whichever of the two is set last decides it.
    type.Setter<float>("opacity", [](SpriteRenderer& self, float opacity) { self.color.a = opacity; });
    type.Field("size", &SpriteRenderer::size);
    type.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    type.Choice("mode", &SpriteRenderer::mode, {"simple", "sliced"});
    type.Field("slice", &SpriteRenderer::slice);
    type.Choice("blend", &SpriteRenderer::blend, {"alpha", "additive"});
    type.Field("faceCamera", &SpriteRenderer::faceCamera);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    Mat4 matrix = node().worldMatrix();
    if (faceCamera) {
        // Replaces the direction of an axis but keeps its length, so the node's scale survives the
        // turn.
        matrix[0] = Vec4(list.viewpoint().right * glm::length(matrix[0]), 0);
        matrix[1] = Vec4(list.viewpoint().up * glm::length(matrix[1]), 0);
    }
    const Vec2 extent = size == Vec2(0) ? sprite->size() / pixelsPerUnit : size;
    const float rim = mode == Mode::Sliced ? slice : 0;
    // The pivot lands on the node's origin: 200 units at 100 per unit with pivot 0.5 run from -1
    // to 1.
    list.AddSprite(sprite.get(), matrix, {-extent * sprite->pivot(), extent * (1.0f - sprite->pivot())}, color, blend,
                   {rim, rim, rim, rim}, 1 / pixelsPerUnit);
}
