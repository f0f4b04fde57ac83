#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/util/Delegates.h"
#include "game/judges/RingBands.h"

class CurveBall;
class SkillJudgeLine;
class SpriteRenderer;

// The player's judge for the opponent's volley: one ring for each ball, of which a tap takes the oldest.
class SkillJudge final : public Component {
public:
    static void Describe(TypeBuilder<SkillJudge>& type);

    float initLineWidth = 8;
    // A ring has run out, and is no longer counted.
    Signal<CurveBall&> onJudgeOver;

    // The ring reaches the Perfect band when the ball reaches the end of its route.
    void CreateJudgeLine(CurveBall& ball);
    int GetJudgeLineCount() const { return static_cast<int>(_judgeLineList.size()); }
    // These two are of the oldest ring. Without one, there is no ball and the grade is a miss.
    Ref<CurveBall> GetBall() const;
    HitResult GetHitResult() const;
    void DestroyJudgeLine(int index);
    // Destroys all the rings.
    void BreakJudge();

private:
    struct Ring {
        Ref<SkillJudgeLine> line;
        Ref<CurveBall> ball;
    };

    void OnWake() override;
    void OnUpdate() override { ShowRingColor(); }
    void ShowRingColor();

    RingBands _bands;
    Ref<SpriteRenderer> _judgeSpRender;
    std::vector<Ring> _judgeLineList;
};
