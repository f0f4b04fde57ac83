#pragma once

#include "engine/motion/Tween.h"
#include "framework/ui/Child.h"
#include "framework/util/Delegates.h"

class Animator;
class CanvasGroup;

// The base of every panel: its canvas group, its entrances and exits, and the two hooks for its set-up. An animation
// stops the one before it without completing it, except that those of the cut screen and the others leave each other
// alone.
class EffectWidget : public Component {
public:
    static constexpr float kDuration = 0.3f;

    // `StartPos` canvas heights above the middle.
    void PlaceToSide(int StartPos = 0);
    // Whether the panel catches taps.
    void SetBlocksRaycasts(bool isOpen);

    // --- Entrances. Each ends by letting the panel catch taps, then calls back with it.

    template <class T = EffectWidget>
    void MoveInForUp(float duration = kDuration, Ease ease = Ease::InOutSine, ED_1Param<T&> callback = {},
                     float delay = 0) {
        MoveIn(1, {duration, ease, delay}, WithPanel(callback));
    }
    template <class T = EffectWidget>
    void MoveInForDown(float duration = kDuration, Ease ease = Ease::InOutSine, ED_1Param<T&> callback = {},
                       float delay = 0) {
        MoveIn(-1, {duration, ease, delay}, WithPanel(callback));
    }
    // The only animation that runs on real time.
    template <class T = EffectWidget>
    void FadeIn(float duration = kDuration, Ease ease = Ease::InOutSine, ED_1Param<T&> callback = {}, float delay = 0) {
        BeginFadeIn({duration, ease, delay}, WithPanel(callback));
    }
    // The overlay "CutScreen" of the canvas fades away.
    template <class T = EffectWidget>
    void BlankCutScreenIn(float duration = kDuration, Ease ease = Ease::InOutSine, ED_1Param<T&> callback = {},
                          float delay = 0) {
        BeginCutScreenIn({duration, ease, delay}, WithPanel(callback));
    }

    // --- Exits. Taps pass through the panel while it leaves; it calls back, then destroys its node.

    void MoveOutToUpAndDestroy(ED_Void callback = {}, float duration = kDuration, Ease ease = Ease::InOutSine,
                               float delay = 0);
    void MoveOutToDownAndDestroy(ED_Void callback = {}, float duration = kDuration, Ease ease = Ease::InOutSine,
                                 float delay = 0);
    void FadeOutAndDestroy(ED_Void callback = {}, float duration = kDuration, Ease ease = Ease::Linear);
    // The overlay fades in, and stays for the next panel's BlankCutScreenIn.
    void BlankCutScreenDestroy(ED_Void callback = {}, float duration = kDuration, Ease ease = Ease::Linear,
                               float delay = 0);
    void DirectDestroy();
    // Panels have no exit that leaves them standing.
    template <class T = EffectWidget>
    void AnimOut(ED_1Param<T&> /*callback*/ = {}) {}

protected:
    static constexpr float kExitTime = 1;

    // The exit of a panel whose template animates it. The node goes `kExitTime` later, however long the state is.
    void PlayOutAndDestroy(Animator& animator, std::string_view state);

    // Before PanelManager::Create returns: the place to bind buttons.
    virtual void SuperOnAwake() {}
    // Before the panel's first frame, after its creator has filled it.
    virtual void SuperOnStart() {}

    Ref<Node> mCanvasScaler;  // always "Canvas", also for a panel on "UpCanvas"
    Ref<CanvasGroup> mCanvasGroup;
    Ref<CanvasGroup> mCutScreen;  // a scene need not have one

private:
    struct Timing {
        float duration;
        Ease ease;
        float delay;
    };

    void OnWake() final;
    void OnStart() final { SuperOnStart(); }

    template <class T>
    Action WithPanel(ED_1Param<T&> callback) {
        return Bind(this, [this, callback] { callback(dynamic_cast<T&>(*this)); });
    }

    // `side` is 1 for above and -1 for below.
    void MoveIn(int side, Timing timing, Action arrived);
    void MoveOut(int side, Timing timing, ED_Void callback);
    void BeginFadeIn(Timing timing, Action arrived);
    void BeginCutScreenIn(Timing timing, Action arrived);

    // Stops the tweens with that id, and gives it to this one.
    static void Run(Tween tween, const Object& id, Timing timing, Action completed);
    Action Opening(Action arrived);
    Action Closing(ED_Void callback);
};
