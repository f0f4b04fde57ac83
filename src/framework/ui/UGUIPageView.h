#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/ui/UiHandlers.h"
#include "framework/util/Delegates.h"

class ScrollView;
class Template;

// Makes the scroll view on its node snap to whole pages, which are the children of the content, numbered from 1. Page 1
// shows when the content's local position is zero, so the viewport and the content both have the pivot "0 0.5".
class UGUIPageView final : public Component, public DragHandler {
public:
    static void Describe(TypeBuilder<UGUIPageView>& type);

    float smooting = 5;  // the share of the remaining way that the snap covers, per second
    float limit = 0.3f;  // the share of a page's width that a drag must pass to turn it
    // After a drag has turned the page. The number may lie one beyond either end.
    ED_Void_I OnChangePage;
    bool autoPlay = false;
    float autoPlaySeconds = 5;
    // Gets a copy of `indicatorGo` for each page. The copy's child "check" shows on the present one.
    Ref<Node> pageIndicatorTrans;
    std::shared_ptr<Template> indicatorGo;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // 0 while there are no pages.
    int selectPage() const { return _selectPage; }

    // These three neither raise OnChangePage nor refresh the indicator.
    void JumpToPage(int page);
    void MoveLeft(bool loop);   // to the next page
    void MoveRight(bool loop);  // to the one before

    // Runs by itself whenever the number of pages changes.
    void InitializationPage();
    void Compute();
    void RefreshPageIndicator();

    void OnBeginDrag(const PointerEvent&) override { isDrag = true; }
    void OnEndDrag(const PointerEvent&) override;

private:
    void OnWake() override;
    void OnUpdate() override;

    Node& content() const;
    bool HasPageSize() const { return rectSize.x != 0 && rectSize.y != 0; }
    float PositionOf(int page) const { return rectSize.x * static_cast<float>(1 - page); }
    void AutoPlay();

    Ref<ScrollView> m_ScrollRect;
    bool _interactable = true;
    bool isDrag = false;
    int totalPage = 0, _selectPage = 0;
    Vec2 rectSize{0};  // of one page
    float targetHorizontalPosition = 0;
    float _secondsOnPage = 0;
};
