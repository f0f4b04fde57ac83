#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiHandlers.h"

// Makes its node clickable. A press vibrates, sounds, and shrinks or tilts the node; the click comes on release, unless
// a drag has taken the finger off it.
class CustomButton : public Component, public PressHandler, public DragHandler {
public:
    // Binds a click: CustomButton::On(*ccContinue, Bind(this, &PausePanel::OnContinueClick)).
    static CustomButton& On(Node& element, Action handler);

    Signal<> onClick;
    bool NeedClickUpSound = false;
    bool NeedClickScale = true;
    float ClickScale = 0.99f;
    bool NeedClickRotate = false;  // only counts without NeedClickScale

    void OnPointerDown(const PointerEvent&) override { Touch(); }
    void OnPointerUp(const PointerEvent&) override;
    void OnDrag(const PointerEvent& eventData) override;

protected:
    void OnStart() override;
    void OnEnable() override { Untouch(); }

private:
    static bool IsInButton(const PointerEvent& eventData);

    void Touch();
    void Untouch();
    void Pose(float scale, float tilt);

    bool mTouched = false;
    float _oriScale = 1;
};
