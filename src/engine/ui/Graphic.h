#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

// Something flat that fills its node's rectangle.
class Graphic : public Drawable {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // The colour's alpha.
    float opacity() const { return _color.a; }
    void SetOpacity(float opacity) { _color.a = opacity; }

    // Over the whole rectangle, however transparent it is.
    bool catchesTaps() const { return _catchesTaps; }
    void SetCatchesTaps(bool catches) { _catchesTaps = catches; }
    // Whether a point of the canvas lies in the rectangle.
    bool Covers(Vec2 point) const;

private:
    Color _color;
    bool _catchesTaps = true;
};
