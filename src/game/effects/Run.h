#pragma once

#include "engine/scene/Component.h"

// Flies its node to a target in an arc that flattens as it comes closer.
class Run final : public Component {
public:
    static void Describe(TypeBuilder<Run>& type);

    Ref<Node> target;
    float speed = 10;

private:
    void OnStart() override { StartRoutine(Fly()); }

    Routine Fly();
};
