/*
 * Shows a message in a text below its node, placed at a fixed local position. The animation's
 * event ends it: the panel destroys itself first and then raises onCloseCallback.
 */
#include "framework/ui/TipsPanel.h"

#include "engine/ui/Text.h"
#include "framework/ui/AnimationEventCallback.h"

namespace {

// In front of any model that a screen shows.
constexpr Vec3 kTipPosition{0, 0, -1000};

}  // namespace

void TipsPanel::SuperOnAwake() {
    node().Get<AnimationEventCallback>()->onAnimationEventCallback += Bind(this, &TipsPanel::OnAnimationEnd);
    node().SetLocalPosition(kTipPosition);
}

void TipsPanel::InitUI(const std::string& tipStr) {
    node().GetBelow<Text>()->SetText(tipStr);
}

void TipsPanel::OnAnimationEnd() {
    DirectDestroy();
    onCloseCallback();
}
