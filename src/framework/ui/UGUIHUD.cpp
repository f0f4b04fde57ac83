/*
 * At each fixed step, moves the node to the target's share of the viewport times the canvas size,
 * or hides its children while the target is inactive.
 */
#include "framework/ui/UGUIHUD.h"

#include "engine/render/Camera.h"

void UGUIHUD::OnFixedStep() {
    if (!Tager) return;
    if (Tager->active()) return HUDFollow();
    for (Node* child : std::vector(node().children())) child->SetActive(false);
}

void UGUIHUD::HUDFollow() {
    if (!Tager || !mCanvasScaler) return;
    const Vec2 share = Camera::Main()->WorldToViewport(Tager->position());
    node().SetAnchoredPosition(share * mCanvasScaler->size());
}
