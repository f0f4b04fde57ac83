#pragma once

#include "engine/render/Ribbon.h"

// A ribbon that starts at its node and runs back along the way that the node came.
class TrailRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    // Forgets the way so far, as it does when it is disabled; call it after a jump.
    void Clear() { _marks.clear(); }

    void Draw(DrawList& list) override;

    float lifetime = 0.3f;  // seconds of game time
    float spacing = 0.05f;  // the least distance between two points of the way
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;

    std::vector<Mark> _marks;  // newest first
};
