#pragma once

#include "engine/render/Mesh.h"

class Element;

// One mesh of all the shapes inside an element (docs/rendering.md). Throws an AssetError on a malformed one.
MeshPtr ReadShapes(const Element& parent);
