#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiHandlers.h"

// A plain button, with no look or sound of its own.
class Button final : public Component, public PressHandler, public SelectionHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override { onClick(); }
    void OnSubmit(const UiEvent&) override { onClick(); }
};
