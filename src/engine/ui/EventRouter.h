#pragma once

#include <vector>

#include "engine/ui/UiHandlers.h"

class Input;

// Turns what the pointer and the keys do into the events of UiHandlers.h. Points are canvas units.
class EventRouter {
public:
    // How far the pointer moves before a drag begins.
    static constexpr float kDragThreshold = 20;

    // The node that would take a press at this point, if any.
    static Ref<Node> PressTargetAt(Vec2 point);

    // The frame's event step. The back key cancels.
    void Route(const Input& input);
    // The node that took the latest press, if any did.
    Ref<Node> lastPressed() const { return _lastPressed; }

    void Select(Ref<Node> node);
    // For devices with a wheel or with more keys than a phone has.
    void Scroll(Vec2 point, Vec2 distance);
    void Navigate(Vec2 direction);
    void Submit();

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void MoveTo(Vec2 point);
    void Hover(Ref<Node> node);
    void BeginDrag();

    PointerEvent _event;
    bool _isDown = false;
    Ref<Node> _lastPressed, _dragged;
    std::vector<Ref<Node>> _entered;  // the hovered node and all above it
};
