/*
 * Writes the damage as a negative number, swells it, and keeps it on the hurt figure for 0.05 s
 * before it jumps away and is destroyed.
 */
#include "screens/match/DamagePanel.h"

#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGUIHUD.h"
#include "game/match/GameManager.h"
#include "game/roles/Role.h"

namespace {

constexpr float kGrownScale = 1.2f, kGrowTime = 0.2f;
constexpr float kFollowTime = 0.05f;
constexpr float kJumpHeight = 150, kJumpTime = 0.5f;
constexpr float kLifeAfterTakeOff = 0.6f;

}  // namespace

void DamagePanel::SuperOnAwake() {
    _dmgText = node().GetBelow<Text>();
    _UGUIHUD = node().Get<UGUIHUD>();
}

void DamagePanel::ShowDamage(int damage, bool isPlayer) {
    _dmgText->SetText("-" + std::to_string(damage));
    Tween::Scale(node(), kGrownScale, kGrowTime);
    StartRoutine(FollowThenJump(GameManager::Instance->GetRole(isPlayer)->node()));
}

Routine DamagePanel::FollowThenJump(Ref<Node> figure) {
    _UGUIHUD->Tager = figure;
    // The marker's own first step can be some frames away.
    _UGUIHUD->HUDFollow();

    co_await Seconds{kFollowTime};
    // The marker lets go before the jump starts, so that the tween alone moves the number from
    // where it last followed.
    _UGUIHUD->Tager = nullptr;
    Tween::JumpLocal(node(), node().localPosition(), kJumpHeight, 1, kJumpTime);
    // Counted from the take-off like the jump itself: the jump takes 0.5 s, so the number is gone
    // 0.1 s after it lands.
    node().Destroy(kLifeAfterTakeOff);
}
