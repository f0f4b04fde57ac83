/*
 * Boils the events of six handler interfaces down to one call: each override passes the Kind of
 * its own name to Fire. The event argument is dropped on the way, so Fire learns which kind
 * occurred, but not where the pointer was or which way a move went. What a kind leads to is held
 * as data in the entries, and the overrides carry no behaviour of their own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiHandlers.h"

// Takes every kind of event, and for each sends the messages that its template lists to its node and those above.
class EventTrigger : public Component,
                     public PressHandler,
                     public DragHandler,
                     public HoverHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectionHandler {
public:
    // Each value is fired by one override below. A value added here stays silent until an override
    // passes it to Fire.
    enum class Kind {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        PrepareDrag,
        BeginDrag,
        Drag,
        EndDrag,
        Drop,
        Scroll,
        Select,
        Deselect,
        UpdateSelected,
        Move,
        Submit,
        Cancel,
    };

    struct Entry {
        Kind kind;
        std::string message, text;
    };

    static void Describe(TypeBuilder<EventTrigger>& type);

    std::vector<Entry> entries;

    void OnPointerEnter(const PointerEvent&) override { Fire(Kind::PointerEnter); }
    void OnPointerExit(const PointerEvent&) override { Fire(Kind::PointerExit); }
    void OnPointerDown(const PointerEvent&) override { Fire(Kind::PointerDown); }
    void OnPointerUp(const PointerEvent&) override { Fire(Kind::PointerUp); }
    void OnPointerClick(const PointerEvent&) override { Fire(Kind::PointerClick); }
    void OnPrepareDrag(const PointerEvent&) override { Fire(Kind::PrepareDrag); }
    void OnBeginDrag(const PointerEvent&) override { Fire(Kind::BeginDrag); }
    void OnDrag(const PointerEvent&) override { Fire(Kind::Drag); }
    void OnEndDrag(const PointerEvent&) override { Fire(Kind::EndDrag); }
    void OnDrop(const PointerEvent&) override { Fire(Kind::Drop); }
    void OnScroll(const PointerEvent&) override { Fire(Kind::Scroll); }
    void OnSelect(const UiEvent&) override { Fire(Kind::Select); }
    void OnDeselect(const UiEvent&) override { Fire(Kind::Deselect); }
    void OnUpdateSelected(const UiEvent&) override { Fire(Kind::UpdateSelected); }
    void OnMove(const NavigationEvent&) override { Fire(Kind::Move); }
    void OnSubmit(const UiEvent&) override { Fire(Kind::Submit); }
    void OnCancel(const UiEvent&) override { Fire(Kind::Cancel); }

protected:
    // Gets nothing of the event but its kind, so a message that needs the pointer's position
    // cannot be served through here.
    void Fire(Kind kind);
};
