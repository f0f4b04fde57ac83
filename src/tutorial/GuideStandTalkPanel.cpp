/*
 * Switches the talk frame on once, remembered in a flag, and plays it out on closing.
 */
#include "tutorial/GuideStandTalkPanel.h"

#include "engine/motion/Animator.h"

void GuideStandTalkPanel::ShowTalkFrame() {
    if (!std::exchange(_isTalkFrameShow, true)) ccDialogBox01->SetActive(true);
}

void GuideStandTalkPanel::Close() {
    PlayOutAndDestroy(*ccDialogBox01_Animator, "DialogBox01_out");
}
