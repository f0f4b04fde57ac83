#pragma once

#include "engine/scene/Component.h"
#include "framework/util/Delegates.h"

// One ball of a volley, which tells when it has come within its taker's range.
class SkillBall : public Component {
public:
    bool checkEnemy = false, checkPlayer = false;
    ED_Void onEnterEnemyRange;   // once
    ED_Void onEnterPlayerRange;  // in every frame
    float targetDistance = 0;    // in a straight line, from the start of its route to the end
    float curDisPercent = 0;     // the share of that which it has covered
    int damage = 0;
    bool isFinishBall = false;

protected:
    void EnterEnemyRange();

private:
    void OnUpdate() override;

    float MeasureProgress(const Node& taker);
};
