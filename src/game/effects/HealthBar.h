#pragma once

#include "engine/scene/Component.h"

class Image;

// A bar of hit points, with a second fill that trails after it when it drops.
class HealthBar final : public Component {
public:
    static void Describe(TypeBuilder<HealthBar>& type);

    Ref<Image> hpImage, hpEffectImage;
    float hp = 0, maxHp = 0;
    float hurtSpeed = 0.005f;  // of the whole bar, each frame

private:
    void OnStart() override { hp = maxHp; }
    void OnUpdate() override;
};
