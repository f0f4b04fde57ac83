#pragma once

#include "engine/scene/Component.h"

// When its node is first shown, throws the node's children apart as pieces, which shrink and then vanish one by one.
class BreakApart final : public Component {
public:
    static void Describe(TypeBuilder<BreakApart>& type);

private:
    void OnWake() override;

    float _speed = 3;                                // away from the middle, and upward
    float _spin = 700;                               // degrees a second, at most
    float _pieceRadius = 0.06f;                      // on which a piece bounces
    float _minLifeTime = 0.3f, _maxLifeTime = 0.5f;  // seconds before a piece begins to vanish
};
