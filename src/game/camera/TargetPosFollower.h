#pragma once

#include "engine/scene/Component.h"

// Keeps its node on the ground below a target, which gives a camera something steady to follow.
class TargetPosFollower final : public Component {
public:
    static void Describe(TypeBuilder<TargetPosFollower>& type);

    Ref<Node> followTarget;
    float followSpd = 0;   // units a second
    bool samePos = false;  // no lag at all

private:
    void OnUpdate() override;
};
