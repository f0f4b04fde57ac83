/*
 * Registers the methods that animation events can call by name, and carries out those that act on
 * the component's own node.
 */
#include "framework/ui/AnimationEventCallback.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"

void AnimationEventCallback::Describe(TypeBuilder<AnimationEventCallback>& type) {
    // Events find a receiver by this string and not by the method's name, so changing its spelling
    // breaks the clips that use it.
    type.Receiver("AminationEventCallback", &AnimationEventCallback::AminationEventCallback);
    type.Receiver("DisableSelf", &AnimationEventCallback::DisableSelf);
    type.Receiver("DisableAnimator", &AnimationEventCallback::DisableAnimator);
    type.Receiver("DestroySelf", &AnimationEventCallback::DestroySelf);
}

void AnimationEventCallback::DisableSelf() {
    node().SetActive(false);
}

void AnimationEventCallback::DisableAnimator() {
    node().Get<Animator>()->SetEnabled(false);
}

void AnimationEventCallback::DestroySelf() {
    node().Destroy();
}
