/*
 * Ties a sprite's name and size to its pixels, which are looked up late. Load finds the sprite in
 * its atlas without touching a texture. The first call of region() looks in the shared pages, then
 * falls back to a texture of the sprite's own, and keeps the result.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpritePages.h"
#include "engine/scene/Resources.h"

// `_size` is declared before `_region`, so the texture is measured before it is moved away.
Sprite::Sprite(TexturePtr texture, Vec2 pivot)
    : _size(texture->width(), texture->height()),
      _pivot(pivot),
      _region(std::make_shared<Region>(Region{std::move(texture)})) {}

Sprite::Sprite(std::string name, std::string svgPath, Vec2 size)
    : _name(std::move(name)), _size(size), _svgPath(std::move(svgPath)) {}

SpritePtr Sprite::Load(const std::string& path) {
    const size_t slash = path.find('/');
    SpritePtr sprite;
    if (slash != std::string::npos) {
        sprite = Resources::Load<Atlas>("UI/" + path.substr(0, slash))->Find(path.substr(slash + 1));
    }
    const std::string file = "UI/" + path + ".svg";
    if (!sprite && !Resources::Exists(file)) ReportError(file + ": there is no such sprite");
    return sprite;
}

const Sprite::Region& Sprite::region() const {
    if (!_region) _region = Resources::Load<SpritePages>("UI")->Find(_svgPath);
    if (!_region) _region = std::make_shared<Region>(Region{Texture::Load(_svgPath)});
    return *_region;
}
