#include "engine/ui/Graphic.h"

#include "engine/scene/Registry.h"

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Extends<Drawable>();
    type.Setter("color", &Graphic::SetColor);
    type.Setter("opacity", &Graphic::SetOpacity);
    type.Setter("catchesTaps", &Graphic::SetCatchesTaps);
}

// Solves for the rectangle as it is seen from the front, so one that is turned edge-on or scaled to nothing is missed.
bool Graphic::Covers(Vec2 point) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Mat4& matrix = node().worldMatrix();
    const Vec2 right = matrix[0], up = matrix[1], offset = point - Vec2(matrix[3]);
    const float area = cross(right, up);
    if (area == 0 || node().size().x <= 0 || node().size().y <= 0) return false;
    return node().rect().Contains(Vec2(cross(offset, up), cross(right, offset)) / area);
}
