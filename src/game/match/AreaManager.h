#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/GameTypes.h"

// Picks the points of the court from rectangles whose corners are nodes of the scene.
class AreaManager final : public Component {
public:
    static inline Ref<AreaManager> Instance;

    static void Describe(TypeBuilder<AreaManager>& type);

    // Where that side's strokes land
    Ref<Node> playerHitLMin, playerHitLMax, playerHitRMin, playerHitRMax;
    Ref<Node> enemyHitLMin, enemyHitLMax, enemyHitRMin, enemyHitRMax;
    // Where that side serves from, which is also where the other's Perfect strokes land
    Ref<Node> playerServeLMin, playerServeLMax, playerServeRMin, playerServeRMax;
    Ref<Node> enemyServeLMin, enemyServeLMax, enemyServeRMin, enemyServeRMax;
    Ref<Node> netItemMin, netItemMax;
    // A side's next point lies farther than this from its last, as far as the rectangle allows.
    float rejectPosRange = 1;

    Vec3 GetRandomServePos(bool isPlayer, PosSide side);
    Vec3 GetRandomHitPos(bool isPlayer, PosSide side);
    Vec3 GetRandomNetItemPos() const;

private:
    struct Halves {
        Ref<Node> leftMin, leftMax, rightMin, rightMax;
    };

    void OnWake() override { Instance = this; }
    Vec3 Pick(const Halves& halves, PosSide side, Vec3& last) const;

    Vec3 _lastPlayerChooseHitPos{0, 0, -10}, _lastEnemyChooseHitPos{0, 0, -10};
};
