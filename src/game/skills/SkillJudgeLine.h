#pragma once

#include "engine/scene/Component.h"
#include "framework/util/Delegates.h"

// The shrinking ring of one ball of a volley.
class SkillJudgeLine final : public Component {
public:
    float lineWidth = 0;
    float targetWidth = 0;  // where it has run out
    ED_Void onShrinkDone;

    void InitJudgeLine(float initWidth, float shrinkSpd);
    void StopUpdateLine() { _updateLine = false; }

private:
    void OnUpdate() override;

    float _shrinkSpd = 0;
    bool _updateLine = false;
};
