#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// What the events of a template's clips call: it passes them on to code, or switches its node off.
class AnimationEventCallback final : public Component {
public:
    using OnAnimationEventCallback = Signal<>;

    static void Describe(TypeBuilder<AnimationEventCallback>& type);

    OnAnimationEventCallback onAnimationEventCallback;

    void AminationEventCallback() { onAnimationEventCallback(); }
    void DisableSelf();
    void DisableAnimator();
    void DestroySelf();
};
