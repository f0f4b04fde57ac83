#pragma once

#include "framework/ui/EffectWidget.h"

// Keeps its node over a point of the court. The node is anchored at the lower left corner of the canvas. While the
// target is inactive, the node's children are hidden; showing them again is up to the owner.
class UGUIHUD final : public EffectWidget {
public:
    Ref<Node> Tager;

    void HUDFollow();

private:
    void OnFixedStep() override;
};
