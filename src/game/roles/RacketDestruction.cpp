/*
 * Swaps an intact racket for its fragments, and has the fragments removed a little later.
 */
#include "game/roles/RacketDestruction.h"

#include "engine/scene/Registry.h"

namespace {

constexpr float kFragmentsLife = 1;

}  // namespace

void RacketDestruction::Describe(TypeBuilder<RacketDestruction>& type) {
    type.Field("originGo", &RacketDestruction::originGo);
    type.Field("fragGo", &RacketDestruction::fragGo);
}

void RacketDestruction::ShowFragEff() {
    if (!originGo) return;
    // Emptying the reference makes a second call stop at the check above.
    std::exchange(originGo, nullptr)->Destroy();
    // The fragments stay behind when the figure moves on.
    fragGo->SetParent(nullptr);
    fragGo->SetActive(true);
    fragGo->Destroy(kFragmentsLife);
}
