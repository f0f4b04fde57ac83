/*
 * Narrows the ring by elapsed time until it reaches targetWidth, then stops itself before it calls
 * onShrinkDone, so that the callback comes once for each InitJudgeLine.
 */
#include "game/skills/SkillJudgeLine.h"

#include "engine/core/Time.h"
#include "game/judges/RingBands.h"

void SkillJudgeLine::InitJudgeLine(float initWidth, float shrinkSpd) {
    lineWidth = initWidth;
    _shrinkSpd = shrinkSpd;
    _updateLine = true;
    SetRingWidth(node(), lineWidth);
}

void SkillJudgeLine::OnUpdate() {
    if (!_updateLine) return;
    lineWidth -= _shrinkSpd * Time::delta();
    SetRingWidth(node(), lineWidth);
    if (lineWidth > targetWidth) return;
    StopUpdateLine();
    onShrinkDone();
}
