#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

class Sprite;

// A sprite, or without one a plain colour: stretched or sliced, whole or filled in part.
class Image final : public Graphic {
public:
    // Where the filled part grows from. A straight fill cuts the picture off, but shortens a sliced one, whose ends
    // so keep their shape. The two round fills begin at the top.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    static void Describe(TypeBuilder<Image>& type);

    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    // Gives the node its sprite's own size.
    void SetNativeSize();

    // From 0 to 1.
    float fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    void Draw(DrawList& list) override;

private:
    Rect PictureRect() const;
    void DrawSliced(DrawList& list, Rect rect) const;
    void DrawStretched(DrawList& list, const Rect& rect) const;

    std::shared_ptr<const Sprite> _sprite;
    Vec4 _slice{0};  // the rim that does not stretch: left, bottom, right, top, in the sprite's units
    float _sliceScale = 1;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
    bool _keepAspect = false;
    Blend _blend = Blend::Alpha;
};
