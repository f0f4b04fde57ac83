/*
 * Types lines and takes one tap at a time, each tap clearing the flag that let it in.
 */
#include "tutorial/TalkPanel.h"

#include "framework/ui/CustomButton.h"
#include "framework/ui/TextTween.h"
#include "game/GameHelper.h"
#include "tutorial/GuideManager.h"

void TalkPanel::SuperOnStart() {
    CustomButton::On(node(), Bind(this, &TalkPanel::OnPanelClick)).NeedClickScale = false;
}

void TalkPanel::OnPanelClick() {
    if (!std::exchange(_canPanelClick, false)) return;
    if (ccText_TextTween->isFinish) return GuideManager::Instance->CheckNextGuide();
    ccText_TextTween->TextSpdUp();
    // After a hurried line taps wait for the short delay, so a double tap does not skip the line.
    StartRoutine(GameHelper::DelayToInvokeDoShort([this] { _canPanelClick = true; }));
}

void TalkPanel::TypeLine(std::string line) {
    _canPanelClick = true;
    ccText_TextTween->StartTextTween(std::move(line));
}
