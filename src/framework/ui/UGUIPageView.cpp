/*
 * Lays the pages out in a row as wide as the viewport each and slides the content so that the
 * selected one fills the view. OnUpdate sets the pages up again when their number changes, then
 * eases the content towards targetHorizontalPosition unless a drag holds it. Drags, jumps and
 * automatic play all change _selectPage and leave it to Compute to clamp the number and derive the
 * target.
 */
#include "framework/ui/UGUIPageView.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"

namespace {

// By then the old marks are gone.
constexpr float kIndicatorDelay = 0.1f;

template <class T>
T& Replace(Node& node) {
    // The new component starts from its defaults, so settings that the old one had in the asset
    // don't carry over.
    if (const Ref<T> old = node.Get<T>()) {
        old->SetEnabled(false);
        old->Remove();
    }
    return node.Add<T>();
}

}  // namespace

void UGUIPageView::Describe(TypeBuilder<UGUIPageView>& type) {
    type.Setter("interactable", &UGUIPageView::SetInteractable);
    type.Field("smooting", &UGUIPageView::smooting);
    type.Field("limit", &UGUIPageView::limit);
    type.Field("autoPlay", &UGUIPageView::autoPlay);
    type.Field("autoPlaySeconds", &UGUIPageView::autoPlaySeconds);
    type.Field("pageIndicatorTrans", &UGUIPageView::pageIndicatorTrans);
    type.Field("indicatorGo", &UGUIPageView::indicatorGo);
}

void UGUIPageView::OnWake() {
    m_ScrollRect = node().Get<ScrollView>();
    if (!m_ScrollRect || !m_ScrollRect->enabled()) {
        Log::Warning("PageView Component Need Activity ScrollRect !");
        return SetEnabled(false);
    }
    m_ScrollRect->vertical = false;
    m_ScrollRect->horizontal = _interactable;

    auto& row = Replace<HorizontalLayout>(content());
    row.childHeight = LinearLayout::Sizing::Fill;
    row.align = kMiddleLeft;
    Replace<SizeFitter>(content()).fitWidth = true;
}

Node& UGUIPageView::content() const {
    return *m_ScrollRect->content;
}

void UGUIPageView::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Before OnWake there is no scroll view yet; the stored value is applied there.
    if (m_ScrollRect) m_ScrollRect->horizontal = interactable;
}

void UGUIPageView::InitializationPage() {
    rectSize = m_ScrollRect->viewport().size();
    // Returning before totalPage is updated leaves the counts different, so OnUpdate tries again
    // until the viewport has a size.
    if (!HasPageSize()) return;
    for (Node* page : std::vector(content().children())) {
        page->SetActive(true);
        page->SetSize(rectSize);
    }
    // Compute clamps against this count, so it must be set first.
    totalPage = content().childCount();
    Compute();

    if (!pageIndicatorTrans || !indicatorGo) return;
    pageIndicatorTrans->DestroyChildren();
    for (int page = 0; page < totalPage; ++page) {
        Node& mark = indicatorGo->Instantiate(pageIndicatorTrans);
        mark.SetLocalPosition(kZero);
        mark.SetLocalScale(kOne);
    }
    CallLater("RefreshPageIndicator", kIndicatorDelay, Bind(this, &UGUIPageView::RefreshPageIndicator));
}

void UGUIPageView::Compute() {
    if (!HasPageSize()) return;
    _selectPage = totalPage < 1 ? 0 : std::clamp(_selectPage, 1, totalPage);
    // Page 1 rests at 0 and later pages further left: with a width of 800, page 3 rests at -1600.
    targetHorizontalPosition = PositionOf(_selectPage);
}

void UGUIPageView::OnUpdate() {
    if (totalPage != content().childCount()) InitializationPage();
    if (totalPage == 0) return;
    if (!isDrag) {
        // With smooting at 5 and a frame of 0.02 seconds, the content covers a tenth of the
        // remaining way.
        const float x = Lerp(content().localPosition().x, targetHorizontalPosition, Time::delta() * smooting);
        content().SetLocalPosition({x, 0, 0});
    }
    if (autoPlay) AutoPlay();
}

void UGUIPageView::AutoPlay() {
    // A drag restarts the wait, so the page stays for the full time after its release.
    _secondsOnPage = isDrag ? 0 : _secondsOnPage + Time::delta();
    if (isDrag || _secondsOnPage < autoPlaySeconds) return;
    _secondsOnPage = 0;
    MoveLeft(true);
}

void UGUIPageView::OnEndDrag(const PointerEvent&) {
    isDrag = false;
    if (!HasPageSize()) return;
    // Positive when the content was dragged left, towards the next page. With a width of 800 and a
    // limit of 0.3, page 2 rests at -800; released at -1100, the offset of 300 exceeds 240 and
    // page 3 is chosen. One drag turns one page at most.
    const float offset = PositionOf(_selectPage) - content().localPosition().x;
    if (std::abs(offset) <= rectSize.x * limit) return;
    _selectPage += offset < 0 ? -1 : 1;
    OnChangePage(_selectPage);
    Compute();
    RefreshPageIndicator();
}

void UGUIPageView::RefreshPageIndicator() {
    if (!pageIndicatorTrans) return;
    for (int i = 0; i < pageIndicatorTrans->childCount(); ++i) {
        // Marks count from 0 and pages from 1. A mark must have a "check" below it, as the result
        // is used directly.
        pageIndicatorTrans->child(i).FindBelow("check")->SetActive(i + 1 == _selectPage);
    }
}

void UGUIPageView::JumpToPage(int page) {
    _selectPage = page;
    Compute();
}

void UGUIPageView::MoveLeft(bool loop) {
    // Without loop, a step past the last page is clamped back by Compute.
    JumpToPage(loop && _selectPage >= totalPage ? 1 : _selectPage + 1);
}

void UGUIPageView::MoveRight(bool loop) {
    JumpToPage(loop && _selectPage <= 1 ? totalPage : _selectPage - 1);
}
