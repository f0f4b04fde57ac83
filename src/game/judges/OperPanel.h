#pragma once

#include "engine/scene/Component.h"

struct PointerEvent;

// The touch surface of a match. A press anywhere on it is a swing.
class OperPanel final : public Component {
private:
    void OnWake() override;

    void OnTouchDown(const PointerEvent& event);
    // Only the press counts.
    void OnTouchUp(const PointerEvent& /*event*/) {}
    void OnTouchCancel(const PointerEvent& /*event*/) {}
};
