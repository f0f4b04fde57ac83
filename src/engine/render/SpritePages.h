#pragma once

#include <vector>

#include "engine/render/Sprite.h"

// The large textures into which the sprites of all atlases are packed as they are first drawn, so that they batch.
class SpritePages {
public:
    static SpritePages& Shared();

    // A picture too large to share a page stays a texture of its own.
    Sprite::Region Place(const TexturePtr& picture);

private:
    struct Shelf {
        TexturePtr page;
        PixelRect free;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Shelf> _shelves;
};
