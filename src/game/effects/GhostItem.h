#pragma once

#include "engine/scene/Component.h"

// One after-image: it fades out in red, then waits in the pool for the next dash.
class GhostItem final : public Component {
public:
    static constexpr const char* kPoolName = "SkinMesh";

private:
    void OnEnable() override;
    void OnUpdate() override;

    void Paint();

    float timer = 0;
};
