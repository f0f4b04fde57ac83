/*
 * Keeps a queue of shrinking rings, one for each incoming ball, and grades a tap by the width of
 * the front one. A ring leaves the queue when it is taken from outside or when it shrinks out, and
 * only the second raises onJudgeOver.
 */
#include "game/skills/SkillJudge.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "framework/util/VexaUtils.h"
#include "game/skills/CurveBall.h"
#include "game/skills/SkillJudgeLine.h"

void SkillJudge::Describe(TypeBuilder<SkillJudge>& type) {
    type.Field("initLineWidth", &SkillJudge::initLineWidth);
}

void SkillJudge::OnWake() {
    _bands = RingBands::ShownBy(node());
    _judgeSpRender = node().FindBelow("Perfect")->GetBelow<SpriteRenderer>();
}

void SkillJudge::CreateJudgeLine(CurveBall& ball) {
    const Ring ring{VexaUtils::Instantiate("Skill/SkillJudgeLine", node())->Get<SkillJudgeLine>(), ball};
    ring.line->targetWidth = _bands.bad;
    // The speed is set by the Perfect width, though the ring shrinks on to the bad width. From 8
    // to a Perfect width of 2 in 1.5 seconds gives 4 per second.
    ring.line->InitJudgeLine(initLineWidth, (initLineWidth - _bands.perfect) / ball.routeTime());
    ring.line->onShrinkDone = Bind(this, [this, ring] {
        // The ring is looked up when it ends, since its index shifts as older ones are removed.
        const auto place = std::ranges::find(_judgeLineList, ring.line, &Ring::line);
        // The ring goes before the signal, so a listener that reads the count no longer finds it
        // there.
        DestroyJudgeLine(static_cast<int>(place - _judgeLineList.begin()));
        onJudgeOver(*ring.ball);
    });
    _judgeLineList.push_back(ring);
}

Ref<CurveBall> SkillJudge::GetBall() const {
    return _judgeLineList.empty() ? nullptr : _judgeLineList.front().ball;
}

HitResult SkillJudge::GetHitResult() const {
    return _judgeLineList.empty() ? HitResult::Miss : _bands.Grade(_judgeLineList.front().line->lineWidth);
}

void SkillJudge::DestroyJudgeLine(int index) {
    if (index < 0 || index >= GetJudgeLineCount()) return;
    SkillJudgeLine& line = *_judgeLineList[index].line;
    line.StopUpdateLine();
    line.node().Destroy();
    _judgeLineList.erase(_judgeLineList.begin() + index);
}

void SkillJudge::BreakJudge() {
    while (!_judgeLineList.empty()) DestroyJudgeLine(0);
}

void SkillJudge::ShowRingColor() {
    _judgeSpRender->color = RingColor(GetHitResult());
}
