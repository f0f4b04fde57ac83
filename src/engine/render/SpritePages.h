#pragma once

#include <map>

#include "engine/render/Sprite.h"

// The large textures into which the sprites of all atlases are packed, so that they batch. A page is rasterised whole
// when it is first drawn, so no screen after the first waits for a sprite.
class SpritePages {
public:
    // For Resources::Load: the SVG files in a folder and below it.
    static std::shared_ptr<SpritePages> Load(const std::string& folder);

    // By resource path. Null for a picture that is malformed, or too large to share a page.
    std::shared_ptr<const Sprite::Region> Find(const std::string& path) const;

private:
    std::map<std::string, std::shared_ptr<Sprite::Region>> _regions;
};
