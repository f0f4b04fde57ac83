#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

class Texture;

// A whole texture that is in no atlas, such as a downloaded picture. Without one it is a plain colour.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Draw(DrawList& list) override;

private:
    std::shared_ptr<Texture> _texture;
};
