#pragma once

class Painter;
class RenderTarget;

// A device finishes compiling a shader only when it first draws with it, and again for each kind of target and of
// blending. This draws nothing in each way that later frames may, so that none of them has to wait.
void Rehearse(Painter& painter, const RenderTarget& shadowMap, const RenderTarget& stage, const RenderTarget& picture);
