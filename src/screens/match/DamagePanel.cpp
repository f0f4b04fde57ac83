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

void DamagePanel::ShowDamage(int damage, bool isPlayer) {
    node().GetBelow<Text>()->SetText("-" + std::to_string(damage));
    Tween::Scale(node(), kGrownScale, kGrowTime);
    StartRoutine(FollowThenJump(GameManager::Instance->GetRole(isPlayer)->node()));
}

Routine DamagePanel::FollowThenJump(Ref<Node> figure) {
    UGUIHUD& marker = *node().Get<UGUIHUD>();
    marker.Tager = figure;
    // The marker's own first step can be some frames away.
    marker.HUDFollow();

    co_await Seconds{kFollowTime};
    marker.Tager = nullptr;
    Tween::JumpLocal(node(), node().localPosition(), kJumpHeight, 1, kJumpTime);
    node().Destroy(kLifeAfterTakeOff);
}
