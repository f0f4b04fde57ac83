#pragma once

#include "engine/scene/Component.h"
#include "framework/util/Delegates.h"

// Takes the event with which the versus intro's animation ends the shuffle.
class MatchPanelAnimatorControl final : public Component {
public:
    static void Describe(TypeBuilder<MatchPanelAnimatorControl>& type);

    ED_Void onRandomChangeDone;

    void OnRandomChangeDone() { onRandomChangeDone(); }
};
