#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// A named picture with a native size. One from an atlas has no pixels until something is drawn.
class Sprite {
public:
    // Where the pixels are: `topLeft` and `bottomRight` are texture coordinates.
    struct Region {
        TexturePtr texture;
        Vec2 topLeft{0};
        Vec2 bottomRight{1};
        Rect opaque;  // a part that hides what lies behind it, in shares of the sprite from its lower left
    };

    // Covers a whole texture.
    explicit Sprite(TexturePtr texture, Vec2 pivot = Vec2(0.5f));
    Sprite(std::string name, std::string svgPath, Vec2 size);

    // "Icon/coin" is the sprite "coin" of the atlas "UI/Icon". Reports an error and gives null when there is none.
    static SpritePtr Load(const std::string& path);

    const std::string& name() const { return _name; }
    Vec2 size() const { return _size; }
    Vec2 pivot() const { return _pivot; }

    // For drawing only. Its texture is null when the source is broken.
    const Region& region() const;

private:
    std::string _name;
    Vec2 _size;
    Vec2 _pivot{0.5f};
    std::string _svgPath;
    mutable std::shared_ptr<const Region> _region;
};
