/*
 * Runs the entrances and exits of a panel as tweens on its position, its opacity or the shared cut
 * screen. Each public call sets the starting state and passes its tween to Run, which replaces the
 * one under the same id. Opening and Closing build what happens at the end: the first lets taps in
 * and reports arrival, the second calls back and destroys the panel.
 */
#include "framework/ui/EffectWidget.h"

#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/PanelManager.h"
#include "framework/util/VexaUtils.h"

void EffectWidget::OnWake() {
    mCanvasScaler = PanelManager::MainCanvas();
    mCanvasGroup = node().GetOrAdd<CanvasGroup>();
    mCutScreen = VexaUtils::FindComponent<CanvasGroup>(mCanvasScaler, "CutScreen");
    // Comes before the hook, so that a panel can place itself elsewhere in SuperOnAwake and
    // already use the members set above.
    node().SetLocalPosition(kZero);
    SuperOnAwake();
}

void EffectWidget::PlaceToSide(int StartPos) {
    // On a canvas 1920 high, 1 gives y = 1920, just above the view, and -1 gives -1920.
    node().SetLocalPosition({0, mCanvasScaler->size().y * StartPos, 0});
}

void EffectWidget::SetBlocksRaycasts(bool isOpen) {
    mCanvasGroup->SetCatchesTaps(isOpen);
}

void EffectWidget::MoveIn(int side, Timing timing, Action arrived) {
    PlaceToSide(side);
    SetBlocksRaycasts(false);
    Run(Tween::MoveLocal(node(), kZero, timing.duration), *mCanvasGroup, timing, Opening(arrived));
}

void EffectWidget::BeginFadeIn(Timing timing, Action arrived) {
    mCanvasGroup->SetOpacity(0);
    Run(Tween::Fade(*mCanvasGroup, 1, timing.duration).SetRealTime(), *mCanvasGroup, timing, Opening(arrived));
}

void EffectWidget::BeginCutScreenIn(Timing timing, Action arrived) {
    // The overlay is not switched on here: BlankCutScreenDestroy leaves it active and opaque for
    // this fade.
    mCutScreen->SetOpacity(1);
    SetBlocksRaycasts(false);
    // The overlay is hidden even when the panel has gone by then.
    Run(Tween::Fade(*mCutScreen, 0, timing.duration), node(), timing, [overlay = mCutScreen, open = Opening(arrived)] {
        overlay->node().SetActive(false);
        open();
    });
}

void EffectWidget::MoveOutToUpAndDestroy(ED_Void callback, float duration, Ease ease, float delay) {
    MoveOut(1, {duration, ease, delay}, callback);
}

void EffectWidget::MoveOutToDownAndDestroy(ED_Void callback, float duration, Ease ease, float delay) {
    MoveOut(-1, {duration, ease, delay}, callback);
}

void EffectWidget::MoveOut(int side, Timing timing, ED_Void callback) {
    SetBlocksRaycasts(false);
    const Vec3 outside{node().localPosition().x, mCanvasScaler->size().y * side, 0};
    Run(Tween::MoveLocal(node(), outside, timing.duration), *mCanvasGroup, timing, Closing(callback));
}

void EffectWidget::FadeOutAndDestroy(ED_Void callback, float duration, Ease ease) {
    SetBlocksRaycasts(false);
    // A fade-in that was cut short jumps to full opacity first.
    mCanvasGroup->SetOpacity(1);
    Run(Tween::Fade(*mCanvasGroup, 0, duration), *mCanvasGroup, {duration, ease, 0}, Closing(callback));
}

void EffectWidget::BlankCutScreenDestroy(ED_Void callback, float duration, Ease ease, float delay) {
    mCutScreen->SetOpacity(0);
    mCutScreen->node().SetActive(true);
    SetBlocksRaycasts(false);
    Run(Tween::Fade(*mCutScreen, 1, duration), node(), {duration, ease, delay}, Closing(callback));
}

void EffectWidget::DirectDestroy() {
    // It stands until the end of the frame, and a long frame can hold a second tap.
    SetBlocksRaycasts(false);
    node().Destroy();
}

void EffectWidget::PlayOutAndDestroy(Animator& animator, std::string_view state) {
    animator.Play(state);
    node().Destroy(kExitTime);
}

void EffectWidget::Run(Tween tween, const Object& id, Timing timing, Action completed) {
    // Must come before SetId, or the new tween would be stopped with the old. The old one's
    // completion does not run, so an entrance replaced by a move out cannot let taps in again.
    Tween::KillId(id);
    tween.SetId(id).SetEase(timing.ease).SetDelay(timing.delay).OnComplete(std::move(completed));
}

Action EffectWidget::Opening(Action arrived) {
    return Bind(this, [this, arrived] {
        SetBlocksRaycasts(true);
        arrived();
    });
}

Action EffectWidget::Closing(ED_Void callback) {
    // Holds a Ref in place of Bind, so the callback runs even when the panel has gone. The check
    // comes after it because the callback may itself destroy the panel.
    return [panel = Ref<EffectWidget>(this), callback] {
        callback();
        if (panel) panel->DirectDestroy();
    };
}
