#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiHandlers.h"

// Lets the pointer drag a content node about inside a viewport. The content glides on after a flick and springs back
// from beyond its ends. Disabled, it stays where it is.
class ScrollView final : public Component, public DragHandler, public ScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<Node> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;

    // The content's parent.
    Node& viewport() const;

    void OnPrepareDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    // 1 on an axis that scrolls, else 0.
    Vec2 Freedom() const { return {horizontal, vertical}; }
    Vec2 ContentPosition() const;
    void MoveContent(Vec2 position);
    // The nearest position at which the content leaves no gap in the viewport.
    Vec2 WithinEnds(Vec2 position) const;

    bool _isDragged = false;
    Vec2 _grip{0};  // from the pointer to the content, in the viewport's space
    Vec2 _lastPosition{0}, _velocity{0};
};
