#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ValueFormat.h"

// Where a thing lies in a room larger than itself, as the shares of the spare room to its left and above it.
// Written as one or two of left, center, right and top, middle, bottom; an axis left out is centred.
struct Alignment {
    Vec2 share{0.5f};
};

inline constexpr Alignment kMiddleLeft{{0, 0.5f}};

DECLARE_VALUE_FORMAT(Alignment);
