/*
 * Draws a sprite or a plain colour into the node's rectangle, by one of three routes. A picture
 * with a slice goes to DrawSliced, a whole one without goes straight to the draw list, and a
 * partly filled one becomes a fan of triangles in DrawStretched. PictureRect comes first, so that
 * a kept aspect also bounds the fill.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Measurable.h"

namespace {

using FillFrom = Image::FillFrom;

bool IsRound(FillFrom from) {
    return from == FillFrom::Clockwise || from == FillFrom::Anticlockwise;
}

LayoutAxis AxisOf(FillFrom from) {
    return from == FillFrom::Left || from == FillFrom::Right ? kHorizontal : kVertical;
}

// The share `fill` of the rectangle, from one side.
Rect StraightPart(Rect rect, FillFrom from, float fill) {
    const LayoutAxis axis = AxisOf(from);
    const float length = rect.size()[axis] * fill;
    if (from == FillFrom::Left || from == FillFrom::Bottom) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
    return rect;
}

// The filled part of the unit square, as a fan about its first point.
std::vector<Vec2> FilledFan(FillFrom from, float fill) {
    if (!IsRound(from)) {
        const Rect part = StraightPart({Vec2(0), Vec2(1)}, from, fill);
        return {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    }
    // Points on the square's edge, by turns from the top. Dividing by the larger component pushes
    // the circle out to the square: an eighth of a turn clockwise gives the corner (1, 1).
    const Vec2 middle(0.5f);
    const auto onRim = [&](float turns) {
        const float angle = turns * (from == FillFrom::Clockwise ? 2 : -2) * kPi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return middle + direction * middle / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> fan{middle, onRim(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // The corners that the sweep has passed, without which the edge would be cut straight
        // across. Half a turn gives the middle, the top, two corners and the bottom: three
        // triangles. A corner right at the end is left to the last point.
        if (corner < fill) fan.push_back(onRim(corner));
    }
    fan.push_back(onRim(fill));
    return fan;
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Extends<Graphic>();
    type.Setter("sprite", &Image::SetSprite);
    type.Field("slice", &Image::_slice);
    type.Field("sliceScale", &Image::_sliceScale);
    type.Setter("fill", &Image::SetFill);
    // The names stand in the order of the FillFrom values.
    type.Choice("fillFrom", &Image::_fillFrom, {"left", "right", "bottom", "top", "clockwise", "anticlockwise"});
    type.Field("keepAspect", &Image::_keepAspect);
    type.Choice("blend", &Image::_blend, {"alpha", "additive"});
}

void Image::SetNativeSize() {
    if (_sprite) node().SetSize(_sprite->size());
}

void Image::Draw(DrawList& list) {
    const Rect rect = PictureRect();
    // The sizes have to be above 0 from here on, since DrawSliced derives its scale from them.
    if (_fill <= 0 || opacity() <= 0 || rect.size().x <= 0 || rect.size().y <= 0) return;
    // A round fill cannot shorten a sliced picture, so below 1 it is drawn stretched and the slice
    // is ignored.
    if (_sprite && _slice != Vec4(0) && (_fill == 1 || !IsRound(_fillFrom))) {
        DrawSliced(list, rect);
    } else if (_fill == 1) {
        list.AddSprite(_sprite.get(), node().worldMatrix(), rect, color(), _blend);
    } else {
        DrawStretched(list, rect);
    }
}

Rect Image::PictureRect() const {
    const Rect rect = node().rect();
    if (!_keepAspect || !_sprite) return rect;
    // The tighter axis decides: a 50 by 50 sprite in 200 by 100 has scales 4 and 2, and is drawn
    // 100 by 100 about the centre.
    const Vec2 scales = rect.size() / _sprite->size();
    const Vec2 half = _sprite->size() * std::min(scales.x, scales.y) / 2.0f;
    return {rect.center() - half, rect.center() + half};
}

void Image::DrawSliced(DrawList& list, Rect rect) const {
    // The rim shrinks alike on both axes, which keeps round corners round.
    const Vec2 rims(_slice.x + _slice.z, _slice.y + _slice.w);
    const auto scaleFor = [&](float scale) {
        for (const LayoutAxis axis : {kHorizontal, kVertical}) {
            if (rims[axis] > 0) scale = std::min(scale, rect.size()[axis] / rims[axis]);
        }
        return scale;
    };
    // Measured on the whole rectangle before the fill cuts it, so that the second scale shows how
    // far the shortening alone squeezes the rim. At a fill of 1 both are equal.
    const float fullScale = scaleFor(_sliceScale);
    if (_fill < 1) rect = StraightPart(rect, _fillFrom, _fill);
    const float scale = scaleFor(fullScale);
    if (scale < fullScale) {
        // A bar shorter than its two ends dwindles to a dot, and not to a sliver.
        const LayoutAxis across = AxisOf(_fillFrom) == kHorizontal ? kVertical : kHorizontal;
        // With rims of 20 on both axes, a bar 100 by 20 filled to 0.1 is 10 long, so the scale
        // drops from 1 to 0.5. The inset is 20 * 0.5 / 2 = 5 a side, which leaves 10 by 10.
        const float inset = rims[across] * (fullScale - scale) / 2;
        rect.min[across] += inset;
        rect.max[across] -= inset;
    }
    list.AddSprite(_sprite.get(), node().worldMatrix(), rect, color(), _blend, {_slice.x, _slice.y, _slice.z, _slice.w},
                   scale);
}

void Image::DrawStretched(DrawList& list, const Rect& rect) const {
    const Sprite::Region region = _sprite ? _sprite->region() : Sprite::Region{};
    if (_sprite && !region.texture) return;

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec2 share : FilledFan(_fillFrom, _fill)) {
        const auto index = static_cast<std::uint32_t>(vertices.size());
        // Shares run upward and the region downward from its top left, hence the flipped y.
        vertices.push_back({node().ToWorld({glm::mix(rect.min, rect.max, share), 0}),
                            glm::mix(region.topLeft, region.bottomRight, Vec2(share.x, 1 - share.y)), color()});
        if (index >= 2) indices.insert(indices.end(), {0, index - 1, index});
    }
    list.AddTriangles(region.texture, vertices, indices, _blend);
}
