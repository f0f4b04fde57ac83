#pragma once

#include "engine/render/gl/Program.h"

// All of them write premultiplied colour.
extern const ProgramSource
    kToyShader;  // options MATTE, for no rim or highlight, and RECEIVER, which also takes shadows
extern const ProgramSource kInkShader;    // the outline; option DEPTH: the mesh itself, for its depth alone
extern const ProgramSource kGhostShader;  // after-images
extern const ProgramSource kFlatShader;   // options DISTANCE, for a distance field, and SOLID, for no texture
extern const ProgramSource kSkyShader;
extern const ProgramSource kEdgeFilterShader;
extern const ProgramSource kPostShader;
