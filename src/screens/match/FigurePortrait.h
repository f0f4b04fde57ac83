#pragma once

#include "engine/scene/Component.h"

// Shows below its node a likeness of one side's figure, which keeps up with that figure's body, head, cloth and racket.
class FigurePortrait final : public Component {
public:
    static void Describe(TypeBuilder<FigurePortrait>& type);

    bool isPlayer = false;

private:
    void OnLateUpdate() override;

    Ref<Node> _likeness;
};
