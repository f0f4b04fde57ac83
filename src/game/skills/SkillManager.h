#pragma once

#include <vector>

#include "framework/config/Tables.h"
#include "framework/util/Singleton.h"
#include "game/GameTypes.h"

class CurveBall;
class SkillBall;
class SkillJudge;

// False for no skill.
inline bool IsOfType(const SkillTemplate* skill, SkillType type) {
    return skill && skill->type == static_cast<int>(type);
}

// Runs the one current skill, of either side, from its cast to its end: a powered ball, a volley of curve balls, or a
// time slow. Only a time slow can lie over another skill, a volley, which is current again when the slow ends.
class SkillManager final : public Singleton<SkillManager> {
public:
    const SkillTemplate* curSkillTem = nullptr;
    bool isPlayerSkill = false;
    std::vector<Ref<SkillBall>> skillBallList;  // the volley's, in the order shot
    std::vector<int> curveBallDamageList;
    int oriPerfectHitTimes = 0;
    int oriBallDamage = 0;  // of the live ball that the cast removed

    // The volley in the air, slowed or not; null when there is none.
    const SkillTemplate* volley() const { return _volley; }

    // These two take the caster's side.
    void CastSkill(bool isPlayer);
    void ShootCurveBall(bool isPlayer);
    // The player's tap at the opponent's volley.
    void PlayerHitCheck();

    // Ends all that runs. It is safe when nothing does.
    void SkillOver();
    // Ends the time slow alone.
    void TimeSlowOver();
    // These two end a volley, and take the side of the one who was taking it.
    void TakeSkillFail(bool isPlayer);
    void TakeSkillSuccess(bool isPlayer);

private:
    void NormalBallSkill(bool isPlayer);
    void CurveBallSkill(bool isPlayer);
    void TimeSlowSkill(bool isPlayer);
    void SetPlayerHitJudge();
    void OnRingRanOut(CurveBall& ball);
    // Whether a ring is still shrinking, or a ball is still to be shot.
    bool HasBallsToCome() const;

    const SkillTemplate* _volley = nullptr;
    bool _isPlayerVolley = false;
    Ref<SkillJudge> _skillJudge;
};
