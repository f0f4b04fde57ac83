#pragma once

#include <string>
#include <string_view>

#include "framework/ui/EffectWidget.h"
#include "framework/util/BriskUtils.h"

// Makes panels from their templates:
//
//     PanelManager::Create<PausePanel>("UI/Prefabs/PausePanel", PanelManager::UpCanvas())->InitUI();
class PanelManager {
public:
    // The entrance that a new panel plays. The two that move out play nothing.
    enum class CloseType {
        None,
        CutScreen,
        MoveInForUp,
        MoveInForDown,
        MoveOutToDownAndDestroy,
        MoveOutToUpAndDestroy,
        FadeIn,
    };

    // The scene's "Canvas", and "UpCanvas", which lies over it.
    static Ref<Node> MainCanvas();
    static Ref<Node> UpCanvas();

    // Adds a T to the copy, so the template must not carry one. `callback` runs before the entrance, `tweencallback`
    // at its end. Throws, naming the path, when the template does not load.
    template <std::derived_from<EffectWidget> T>
    static Ref<T> Create(std::string_view path, Ref<Node> parent, ED_1Param<T&> callback = {},
                         CloseType type = CloseType::None, float duration = kDuration, Ease ease = Ease::InOutSine,
                         ED_1Param<T&> tweencallback = {}, float delay = 0) {
        T& panel = BriskUtils::InstantiateTemplate(path, parent)->Add<T>();
        callback(panel);
        PlayEntrance(
            panel, type, duration, ease, [&panel, tweencallback](EffectWidget&) { tweencallback(panel); }, delay);
        return panel;
    }

    static void LoadScene(std::string sceneName);

private:
    static constexpr float kDuration = 0.9f;

    static void PlayEntrance(EffectWidget& panel, CloseType type, float duration, Ease ease,
                             const ED_1Param<EffectWidget&>& callback, float delay);
};

using CloseType = PanelManager::CloseType;
