/*
 * Turns the virtual handlers of an event trigger into signals that code can subscribe to. Each
 * handler passes its event kind, its signal and the event to Relay, which fires the trigger's
 * entries for that kind and then calls the signal's listeners with the event. A further event
 * needs a signal and an override that names the matching kind.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/EventTrigger.h"

// Passes every pointer, drag and selection event of its node on to code, after the trigger's own entries.
class UGUIEvent final : public EventTrigger {
public:
    // Listeners get the event by constant reference, so one that needs it after the call must keep
    // a copy.
    template <class T>
    using EventParam = Signal<const T&>;

    EventParam<PointerEvent> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
    EventParam<PointerEvent> onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
    EventParam<UiEvent> onSelect, onDeselect, onUpdateSelected, onSubmit, onCancel;
    EventParam<NavigationEvent> onMove;

    void OnPointerEnter(const PointerEvent& e) override { Relay(Kind::PointerEnter, onPointerEnter, e); }
    void OnPointerExit(const PointerEvent& e) override { Relay(Kind::PointerExit, onPointerExit, e); }
    void OnPointerDown(const PointerEvent& e) override { Relay(Kind::PointerDown, onPointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Relay(Kind::PointerUp, onPointerUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Relay(Kind::PointerClick, onPointerClick, e); }
    // The trigger's name for this event differs from the signal's; both mean the moment before a
    // drag begins.
    void OnPrepareDrag(const PointerEvent& e) override { Relay(Kind::PrepareDrag, onInitializePotentialDrag, e); }
    void OnBeginDrag(const PointerEvent& e) override { Relay(Kind::BeginDrag, onBeginDrag, e); }
    void OnDrag(const PointerEvent& e) override { Relay(Kind::Drag, onDrag, e); }
    void OnEndDrag(const PointerEvent& e) override { Relay(Kind::EndDrag, onEndDrag, e); }
    void OnDrop(const PointerEvent& e) override { Relay(Kind::Drop, onDrop, e); }
    void OnScroll(const PointerEvent& e) override { Relay(Kind::Scroll, onScroll, e); }
    void OnSelect(const UiEvent& e) override { Relay(Kind::Select, onSelect, e); }
    void OnDeselect(const UiEvent& e) override { Relay(Kind::Deselect, onDeselect, e); }
    void OnUpdateSelected(const UiEvent& e) override { Relay(Kind::UpdateSelected, onUpdateSelected, e); }
    void OnMove(const NavigationEvent& e) override { Relay(Kind::Move, onMove, e); }
    void OnSubmit(const UiEvent& e) override { Relay(Kind::Submit, onSubmit, e); }
    void OnCancel(const UiEvent& e) override { Relay(Kind::Cancel, onCancel, e); }

private:
    // T is deduced from the signal and from the event, so pairing a handler with a signal of
    // another event type doesn't compile.
    template <class T>
    void Relay(Kind kind, const EventParam<T>& signal, const T& event) {
        // The overrides replace the trigger's own handlers, so without this call the entries set
        // up on the trigger would no longer run.
        Fire(kind);
        signal(event);
    }
};
