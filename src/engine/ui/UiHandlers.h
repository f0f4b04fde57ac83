#pragma once

// A component takes events by deriving from these. Each event goes to all running handlers of its kind on one node.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Node;

struct UiEvent {
    Ref<Node> selected;
};

struct NavigationEvent : UiEvent {
    Vec2 direction{0};
};

// Points are canvas units from the lower left.
struct PointerEvent : UiEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};      // since the last event; of a scroll, how far the content is to move
    Ref<Node> pressed;  // the node that took the press
    Ref<Node> hovered;  // the node of the graphic under the pointer
    bool dragging = false;
};

// The nearest node with one, at or above the graphic that was hit, takes the press. It gets the release wherever that
// happens, or as soon as another node begins a drag; then a click, if the pointer came up over it and no other node
// was dragged.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// The nearest node with one, at or above the graphic that was hit, takes the drag. It is told at the press that one
// may follow.
class DragHandler {
public:
    virtual void OnPrepareDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// The pointer is a finger: it enters a node, and all above it, when it comes down or slides there, and exits when it
// slides off or lifts.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

// A drag has ended over its node.
class DropHandler {
public:
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~ScrollHandler() = default;
};

// A press selects the nearest node with one, or nothing. The selected node is told of each frame, and gets the keys.
class SelectionHandler {
public:
    virtual void OnSelect(const UiEvent&) {}
    virtual void OnDeselect(const UiEvent&) {}
    virtual void OnUpdateSelected(const UiEvent&) {}
    virtual void OnMove(const NavigationEvent&) {}
    virtual void OnSubmit(const UiEvent&) {}
    virtual void OnCancel(const UiEvent&) {}

protected:
    ~SelectionHandler() = default;
};
