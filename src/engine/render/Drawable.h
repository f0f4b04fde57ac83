#pragma once

#include "engine/scene/Component.h"

class DrawList;

// A component that shows something. Below a canvas it is that canvas's to draw; anywhere else, the camera's.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    // Adds to the list in world coordinates. It is called only when there is a screen, and changes no game state.
    virtual void Draw(DrawList& list) = 0;

    // In the scene, see-through things draw from the lowest order to the highest, and within one from far to near.
    int order = 0;
    // In the scene, draws after all else and shows through whatever stands before it. Not for meshes.
    bool onTop = false;
};
