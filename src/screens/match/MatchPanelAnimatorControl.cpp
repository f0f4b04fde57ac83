/*
 * Registers OnRandomChangeDone under its name, so that an animation event can call it.
 */
#include "screens/match/MatchPanelAnimatorControl.h"

#include "engine/scene/Registry.h"

void MatchPanelAnimatorControl::Describe(TypeBuilder<MatchPanelAnimatorControl>& type) {
    type.Receiver("OnRandomChangeDone", &MatchPanelAnimatorControl::OnRandomChangeDone);
}
