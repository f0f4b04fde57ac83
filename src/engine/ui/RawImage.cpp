/*
 * Draws the texture over the node's rectangle through a sprite made for the one call.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

void RawImage::Draw(DrawList& list) {
    const std::optional<Sprite> whole = _texture ? std::optional(Sprite(_texture)) : std::nullopt;
    list.AddSprite(whole ? &*whole : nullptr, node().worldMatrix(), node().rect(), color());
}
