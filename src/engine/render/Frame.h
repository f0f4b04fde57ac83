#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

class Camera;
class Light;
class PostVolume;

// Shows a mesh in the scene in this frame only.
void DrawMeshThisFrame(MeshPtr mesh, MaterialPtr material, const Mat4& matrix, Layer layer = Layer::Default);

// All that one picture shows, gathered from the scene's tree and ready for the graphics device.
struct Frame {
    // Without a camera there are only the canvases; with one, they show when it sees the layer UI. When they hide the
    // whole scene, the frame has no camera.
    static Frame Gather(const Camera* camera);

    const Camera* camera = nullptr;
    const Light* light = nullptr;
    const PostVolume* postVolume = nullptr;
    DrawList scene;
    DrawList canvases;
    Rect sceneArea;  // what the canvases leave open, in their units
};
