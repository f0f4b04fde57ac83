/*
 * Turns pointer and key input into handler calls on nodes. A press records three targets, each the
 * nearest node at or above the hit that has the right handler: one pressed, one dragged and one
 * selected. Later moves and the release go to these recorded nodes wherever the pointer is by
 * then, while hover follows the pointer. The shared event carries this state to the handlers, so
 * its fields are set before Deliver is called.
 */
#include "engine/ui/EventRouter.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<Node>& node) {
    // Gathered into a list of references first, because a handler may add or remove components
    // while the event is being delivered.
    std::vector<Ref<Component>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->components()) {
        if (component->running() && dynamic_cast<Handler*>(component.get())) handlers.push_back(component.get());
    }
    return handlers;
}

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->parent();
    return node;
}

// Each handler is checked again just before its call, since an earlier one may have destroyed or
// stopped it. A null node has no handlers, so callers need no check.
template <class Handler, class Event>
void Deliver(const Ref<Node>& node, void (Handler::*handle)(const Event&), const std::type_identity_t<Event>& event) {
    for (const Ref<Component>& component : HandlersOn<Handler>(node)) {
        if (component && component->running()) RunGuarded([&] { (dynamic_cast<Handler&>(*component).*handle)(event); });
    }
}

Ref<Node> NodeAt(Vec2 point) {
    const Ref<Graphic> graphic = Canvas::GraphicAt(point);
    return graphic ? &graphic->node() : nullptr;
}

}  // namespace

Ref<Node> EventRouter::PressTargetAt(Vec2 point) {
    return NearestWith<PressHandler>(NodeAt(point));
}

void EventRouter::Route(const Input& input) {
    for (const auto& [kind, point] : input.pointer()) {
        switch (kind) {
            case PointerInput::Kind::Down: Press(point); break;
            case PointerInput::Kind::Move: Move(point); break;
            case PointerInput::Kind::Up: Release(point); break;
        }
    }
    Deliver(_event.selected, &SelectionHandler::OnUpdateSelected, _event);
    if (input.backKeyPressed()) Deliver(_event.selected, &SelectionHandler::OnCancel, _event);
}

void EventRouter::Press(Vec2 point) {
    // A second press without a release first ends the current one where it last was.
    if (_isDown) Release(_event.position);
    _isDown = true;
    // Set before MoveTo, so that a press has a delta of 0.
    _event.position = _event.pressPosition = point;
    MoveTo(point);

    const Ref<Node> hit = _event.hovered;
    _lastPressed = _event.pressed = NearestWith<PressHandler>(hit);
    _dragged = NearestWith<DragHandler>(hit);
    Select(NearestWith<SelectionHandler>(hit));
    Deliver(_event.pressed, &PressHandler::OnPointerDown, _event);
    Deliver(_dragged, &DragHandler::OnPrepareDrag, _event);
}

void EventRouter::Move(Vec2 point) {
    if (!_isDown || point == _event.position) return;
    MoveTo(point);
    // The move that passes the threshold sends OnBeginDrag and then OnDrag; a distance of exactly
    // 20 does not start a drag.
    if (_dragged && !_event.dragging && glm::distance(point, _event.pressPosition) > kDragThreshold) BeginDrag();
    if (_event.dragging) Deliver(_dragged, &DragHandler::OnDrag, _event);
}

void EventRouter::Release(Vec2 point) {
    if (!_isDown) return;
    // The window may report the last stretch of a movement only with the release.
    Move(point);
    // Move does nothing when the point is unchanged, so what is hovered is looked up again here
    // for the click and the drop.
    MoveTo(point);
    _isDown = false;

    // Decided before OnPointerUp, whose handlers may change the nodes this compares.
    const bool isClick = NearestWith<PressHandler>(_event.hovered) == _event.pressed;
    Deliver(_event.pressed, &PressHandler::OnPointerUp, _event);
    if (isClick) Deliver(_event.pressed, &PressHandler::OnPointerClick, _event);
    if (_event.dragging) {
        Deliver(NearestWith<DropHandler>(_event.hovered), &DropHandler::OnDrop, _event);
        Deliver(_dragged, &DragHandler::OnEndDrag, _event);
    }
    _event.dragging = false;
    _event.pressed = _dragged = nullptr;
    Hover(nullptr);
}

void EventRouter::Scroll(Vec2 point, Vec2 distance) {
    PointerEvent event = _event;
    event.position = point;
    event.delta = distance;
    event.hovered = NodeAt(point);
    Deliver(NearestWith<ScrollHandler>(event.hovered), &ScrollHandler::OnScroll, event);
}

void EventRouter::Select(Ref<Node> node) {
    if (node == _event.selected) return;
    // The exchange is done before delivery, so OnDeselect already sees the new node as the
    // selected one.
    Deliver(std::exchange(_event.selected, node), &SelectionHandler::OnDeselect, _event);
    Deliver(node, &SelectionHandler::OnSelect, _event);
}

void EventRouter::Navigate(Vec2 direction) {
    Deliver(_event.selected, &SelectionHandler::OnMove, {_event, direction});
}

void EventRouter::Submit() {
    Deliver(_event.selected, &SelectionHandler::OnSubmit, _event);
}

void EventRouter::MoveTo(Vec2 point) {
    _event.delta = point - _event.position;
    _event.position = point;
    Hover(NodeAt(point));
}

// Compares the old and new chains from the node up to its root. Going from A/B/C to A/D, C and
// then B get an exit, D gets an enter, and A hears nothing.
void EventRouter::Hover(Ref<Node> node) {
    _event.hovered = node;
    std::vector<Ref<Node>> entered;
    for (; node; node = node->parent()) entered.push_back(node);
    const std::vector<Ref<Node>> before = std::exchange(_entered, entered);

    for (const Ref<Node>& each : before) {
        if (std::ranges::count(entered, each) == 0) Deliver(each, &HoverHandler::OnPointerExit, _event);
    }
    for (const Ref<Node>& each : entered) {
        if (std::ranges::count(before, each) == 0) Deliver(each, &HoverHandler::OnPointerEnter, _event);
    }
}

void EventRouter::BeginDrag() {
    _event.dragging = true;
    // When a press on a button turns into a drag of the list around it, the button gets
    // OnPointerUp and is forgotten, so the release makes no click. A node that takes both press
    // and drag stays pressed and can still be clicked.
    if (_event.pressed != _dragged) {
        Deliver(_event.pressed, &PressHandler::OnPointerUp, _event);
        _event.pressed = nullptr;
    }
    Deliver(_dragged, &DragHandler::OnBeginDrag, _event);
}
