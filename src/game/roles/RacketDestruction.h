#pragma once

#include "engine/scene/Component.h"

// On a racket's root: swaps the whole racket for its fragments.
class RacketDestruction final : public Component {
public:
    static void Describe(TypeBuilder<RacketDestruction>& type);

    Ref<Node> originGo, fragGo;

    // A racket breaks once.
    void ShowFragEff();
};
