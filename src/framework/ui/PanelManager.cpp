/*
 * Finds the two canvases by name in the current scene, loads scenes, and maps a CloseType to the
 * matching entrance of EffectWidget.
 */
#include "framework/ui/PanelManager.h"

#include "engine/scene/Scene.h"

namespace {

constexpr float kCutScreenDelay = 0.6f;

}  // namespace

Ref<Node> PanelManager::MainCanvas() {
    return Scene::Get().Find("Canvas");
}

Ref<Node> PanelManager::UpCanvas() {
    return Scene::Get().Find("UpCanvas");
}

void PanelManager::LoadScene(std::string sceneName) {
    Scene::Get().Load(std::move(sceneName));
}

void PanelManager::PlayEntrance(EffectWidget& panel, CloseType type, float duration, Ease ease,
                                const ED_1Param<EffectWidget&>& callback, float delay) {
    switch (type) {
        // The caller's delay is replaced here. With Create's default duration of 0.9 the panel
        // opens after 0.6 + 0.9 = 1.5 seconds.
        case CloseType::CutScreen: return panel.BlankCutScreenIn(duration, ease, callback, kCutScreenDelay);
        case CloseType::MoveInForUp: return panel.MoveInForUp(duration, ease, callback, delay);
        case CloseType::MoveInForDown: return panel.MoveInForDown(duration, ease, callback, delay);
        case CloseType::FadeIn: return panel.FadeIn(duration, ease, callback, delay);
        // Without an entrance the callback is not run, so nothing may depend on it for these
        // types.
        default: return;
    }
}
