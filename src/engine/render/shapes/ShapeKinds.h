#pragma once

#include <optional>

#include "engine/render/shapes/Surface.h"

class Element;

// The geometry of a <Sphere>, a <Box> and their like; nothing when the element is no such shape. `detail` multiplies
// the number of pieces in every curve, and a shape that `bends` gets pieces along its straight length too.
std::optional<Surface> ReadSurface(const Element& element, float detail, bool bends);
