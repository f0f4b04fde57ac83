/*
 * Listens for pointer events and turns a press into a hit check, unless screen touch is switched
 * off.
 */
#include "game/judges/OperPanel.h"

#include "framework/ui/UGUIEvent.h"
#include "game/match/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/startup/GameApplication.h"

void OperPanel::OnWake() {
    UGUIEvent& events = *node().Get<UGUIEvent>();
    events.onPointerDown += Bind(this, &OperPanel::OnTouchDown);
    events.onPointerUp += Bind(this, &OperPanel::OnTouchUp);
    events.onPointerExit += Bind(this, &OperPanel::OnTouchCancel);
}

void OperPanel::OnTouchDown(const PointerEvent& /*event*/) {
    if (!GameApplication::Instance()->enableScreenTouch) return;
    SkillManager& skills = *SkillManager::Instance();
    // During a volley the skill manager checks the hit, otherwise the match does.
    skills.volley() ? skills.PlayerHitCheck() : GameManager::Instance->HitCheck();
}
