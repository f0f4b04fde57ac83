/*
 * Sets the first fill to hp / maxHp each frame, while the second sinks towards it by hurtSpeed.
 */
#include "game/effects/HealthBar.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

void HealthBar::Describe(TypeBuilder<HealthBar>& type) {
    type.Field("hpImage", &HealthBar::hpImage);
    type.Field("hpEffectImage", &HealthBar::hpEffectImage);
    type.Field("hp", &HealthBar::hp);
    type.Field("maxHp", &HealthBar::maxHp);
    type.Field("hurtSpeed", &HealthBar::hurtSpeed);
}

void HealthBar::OnUpdate() {
    hpImage->SetFill(maxHp > 0 ? hp / maxHp : 0);
    // A fall from 1 to 0.3 takes about 140 frames at 0.005; a rise is followed at once.
    hpEffectImage->SetFill(std::max(hpImage->fill(), hpEffectImage->fill() - hurtSpeed));
}
