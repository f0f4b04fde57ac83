/*
 * Play starts a routine that adds an image every Interval seconds until mTime is used up. Each
 * image is one combined mesh with a material and a clock of its own. OnLateUpdate fades, draws and
 * finally drops the images, so they outlast the routine that made them.
 */
#include "game/effects/GhostShadow.h"

#include "engine/core/Time.h"
#include "engine/render/Frame.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Resources.h"

void GhostShadow::Describe(TypeBuilder<GhostShadow>& type) {
    type.Field("IncludeMeshFilter", &GhostShadow::IncludeMeshFilter);
    type.Field("EffectMaterial", &GhostShadow::EffectMaterial);
    type.Field("Duration", &GhostShadow::Duration);
    type.Field("Interval", &GhostShadow::Interval);
    type.Field("FadeoutTime", &GhostShadow::FadeoutTime);
}

void GhostShadow::Play() {
    // With the default values this gives about 25 images, of which about five show at once.
    mTime = Duration;
    StartRoutine(LeaveImages());
}

Routine GhostShadow::LeaveImages() {
    for (; mTime > 0; mTime -= Interval) {
        CreateImage();
        co_await Seconds{Interval};
    }
}

void GhostShadow::CreateImage() {
    std::vector<Mesh::Part> parts;
    for (const auto& source : node().GetAllBelow<MeshRenderer>()) {
        const bool counts = IncludeMeshFilter || source->node().Get<SkinnedMeshRenderer>();
        if (counts && source->running() && source->mesh())
            parts.push_back({source->Bake(), source->node().worldMatrix()});
    }
    if (parts.empty()) return;
    // A copy for each image, since the images fade at different times and a shared material would
    // give them one alpha.
    const auto material = std::make_shared<Material>(EffectMaterial ? *EffectMaterial : *Material::Default());
    constexpr float kBlur = 0.025f;  // finer form than that does not show in a fading silhouette
    mImageList.push_back({Mesh::Combine(parts, kBlur), material, FadeoutTime, FadeoutTime});
}

void GhostShadow::OnLateUpdate() {
    for (GhostImange& image : mImageList) {
        image.time -= Time::delta();
        if (image.material->HasProperty("_Color")) {
            image.material->SetColor("_Color", kWhite.WithAlpha(image.time > 0 ? image.time / image.duration : 0));
        }
        // The parts were combined with their world matrices, so the identity keeps the image where
        // it was taken.
        DrawMeshThisFrame(image.mesh, image.material, Mat4(1), node().layer());
    }
    std::erase_if(mImageList, [](const GhostImange& image) { return image.time <= 0; });
}
