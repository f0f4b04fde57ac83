#pragma once

#include "game/judges/HitJudge.h"

class UGUIHUD;

// A marker over the live ball that grows as the ball nears the player. It grades nothing.
class BallHitJudgePanel final : public HitJudge {
public:
    static void Describe(TypeBuilder<BallHitJudgePanel>& type);

    float minScale = 22, maxScale = 60;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    float BallDistance() const;

    Ref<UGUIHUD> _UGUIHUD;
    float _maxDis = 0;
};
