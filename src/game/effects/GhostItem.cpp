/*
 * Runs one ghost's life. OnEnable sets up its material and restarts the clock, then OnUpdate
 * repaints it until the time is up, when it is emptied, switched off and put in the pool.
 */
#include "game/effects/GhostItem.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "framework/util/ObjPool.h"

namespace {

constexpr float kLifeTime = 1;
// Alpha starts at about 0.59 and loses about 1.18 a second, so it reaches 0 after 0.5 s.
constexpr float kFirstAlpha = 150.0f / 255, kAlphaLostPerSecond = 300.0f / 255;
constexpr float kBrightness = 3.21f;

}  // namespace

void GhostItem::OnEnable() {
    Material& material = node().Get<MeshRenderer>()->material();
    material.SetShader(Shader::Find("GhostShader"));
    material.SetFloat("_IsPlay", 1);
    material.SetFloat("_MainTexMultiply", kBrightness);
    material.SetTexture("_MainTex", Resources::Load<Texture>("Mask"));
    // A ghost from the pool still holds the timer of its last life, which would end it on its next
    // update.
    timer = 0;
    Paint();
}

void GhostItem::OnUpdate() {
    timer += Time::delta();
    if (timer <= kLifeTime) return Paint();

    MeshRenderer& renderer = *node().Get<MeshRenderer>();
    renderer.material().SetFloat("_MainTexMultiply", 0);
    renderer.material().SetColor("_MainTexColor", kClear);
    renderer.SetMesh(nullptr);
    node().SetActive(false);
    ObjPool::Instance()->Add(kPoolName, node());
}

void GhostItem::Paint() {
    const float alpha = kFirstAlpha - kAlphaLostPerSecond * timer;
    MeshRenderer& renderer = *node().Get<MeshRenderer>();
    renderer.material().SetColor("_MainTexColor", kRed.WithAlpha(std::max(alpha, 0.0f)));
    // It is invisible for half of its life, which is not worth drawing.
    renderer.SetEnabled(alpha > 0);
}
