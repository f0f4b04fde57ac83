#include "tutorial/TalkPanel.h"

#include "engine/motion/Animator.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/TextTween.h"
#include "game/GameHelper.h"
#include "tutorial/GuideManager.h"

namespace {

constexpr float kExitTime = 1;

}  // namespace

void TalkPanel::SuperOnStart() {
    CustomButton::On(node(), Bind(this, &TalkPanel::OnPanelClick)).NeedClickScale = false;
}

void TalkPanel::OnPanelClick() {
    if (!std::exchange(_canPanelClick, false)) return;
    if (ccText_TextTween->isFinish) return GuideManager::Instance->CheckNextGuide();
    ccText_TextTween->TextSpdUp();
    StartRoutine(GameHelper::DelayToInvokeDoShort([this] { _canPanelClick = true; }));
}

void TalkPanel::TypeLine(std::string line) {
    _canPanelClick = true;
    ccText_TextTween->StartTextTween(std::move(line));
}

void TalkPanel::Leave(Animator& frame, std::string_view exitState) {
    frame.Play(exitState);
    node().Destroy(kExitTime);
}
