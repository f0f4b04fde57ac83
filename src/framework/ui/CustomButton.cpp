/*
 * Turns pointer events into a touched state, and that state into a pose, a sound and a click.
 * Press and drag lead to Touch or Untouch, and a release clicks only while the button is still
 * touched.
 */
#include "framework/ui/CustomButton.h"

#include "engine/scene/Node.h"
#include "framework/sdk/VexaApplication.h"
#include "framework/sound/SampleSound2D.h"

namespace {

constexpr const char* kClickSound = "click";
constexpr float kPressedTilt = 10;

}  // namespace

CustomButton& CustomButton::On(Node& element, Action handler) {
    CustomButton& button = element.GetOrAdd<CustomButton>();
    // Adds to the handlers already bound, so binding the same element twice runs both on one
    // click.
    button.onClick += std::move(handler);
    return button;
}

void CustomButton::OnStart() {
    _oriScale = node().localScale().x;
}

void CustomButton::OnPointerUp(const PointerEvent&) {
    if (!mTouched) return;
    onClick();
    if (NeedClickUpSound) SampleSound2D::PlayEffect(kClickSound);
    Untouch();
}

void CustomButton::OnDrag(const PointerEvent& eventData) {
    // Dragging back onto the button touches it again, with sound and vibration, and makes the
    // release count once more.
    IsInButton(eventData) ? Touch() : Untouch();
}

bool CustomButton::IsInButton(const PointerEvent& eventData) {
    return eventData.hovered && eventData.pressed && eventData.hovered->IsAtOrBelow(*eventData.pressed);
}

void CustomButton::Touch() {
    if (mTouched) return;
    if (const auto application = VexaApplication::current()) application->TapticImpact(TapticImpactType::Light);
    mTouched = true;
    SampleSound2D::PlayEffect(kClickSound);
    // Read again at each touch, so that a scale changed since OnStart is the one restored.
    _oriScale = node().localScale().x;
    Pose(ClickScale * _oriScale, kPressedTilt);
}

void CustomButton::Untouch() {
    // Does nothing unless touched, so the call from OnEnable leaves an untouched node's pose
    // alone.
    if (std::exchange(mTouched, false)) Pose(_oriScale, 0);
}

void CustomButton::Pose(float scale, float tilt) {
    if (NeedClickScale) {
        node().SetLocalScale(Vec3(scale));
    } else if (NeedClickRotate) {
        node().SetLocalEuler({0, 0, tilt});
    }
}
