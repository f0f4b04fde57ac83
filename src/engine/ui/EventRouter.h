#pragma once

#include <vector>

#include "engine/ui/UiHandlers.h"

// Turns what the pointer and the keys do into the events of UiHandlers.h. Points are canvas units.
class EventRouter {
public:
    // How far the pointer moves before a drag begins.
    static constexpr float kDragThreshold = 20;

    // The node that would take a press at this point, if any.
    static Ref<Node> PressTargetAt(Vec2 point);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Scroll(Vec2 point, Vec2 distance);
    // The node that took the latest press, if any did.
    Ref<Node> lastPressed() const { return _lastPressed; }

    void Select(Ref<Node> node);
    void Navigate(Vec2 direction);
    void Submit();
    void Cancel();
    // Once a frame.
    void UpdateSelected();

private:
    void MoveTo(Vec2 point);
    void Hover(Ref<Node> node);
    void BeginDrag();

    PointerEvent _event;
    bool _isDown = false;
    Ref<Node> _lastPressed, _dragged;
    std::vector<Ref<Node>> _entered;  // the hovered node and all above it
};
