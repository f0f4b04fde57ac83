/*
 * Collects what one picture shows. The canvases are drawn first, because the area they leave open
 * decides whether the scene is searched at all. If some is left, the tree is walked for drawables,
 * a light and a post volume, and the drawables are sorted and added after the loose meshes. Loose
 * meshes wait in a list shared by all cameras and are valid only for the frame that added them.
 */
#include "engine/render/Frame.h"

#include <tuple>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace {

struct LooseMesh {
    MeshPtr mesh;
    MaterialPtr material;
    Mat4 matrix;
    Layer layer;
    std::int64_t frame;
};

std::vector<LooseMesh> sLooseMeshes;

void DropOldLooseMeshes() {
    std::erase_if(sLooseMeshes, [](const LooseMesh& loose) { return loose.frame != Time::frame(); });
}

struct Finds {
    std::vector<Drawable*> drawables;
    const Light* light = nullptr;
    const PostVolume* postVolume = nullptr;

    void Search(const Node& node) {
        // An inactive node or a canvas ends the search for its whole branch.
        if (!node.active() || node.Get<Canvas>()) return;
        for (const auto& component : node.components()) {
            if (component->running()) Note(*component);
        }
        for (const Node* child : node.children()) Search(*child);
    }

    void Note(Component& component) {
        if (auto* drawable = dynamic_cast<Drawable*>(&component)) {
            drawables.push_back(drawable);
        } else if (auto* volume = dynamic_cast<PostVolume*>(&component)) {
            // The greatest weight above zero wins, and the first found wins a tie.
            if (volume->weight > (postVolume ? postVolume->weight : 0)) postVolume = volume;
        } else if (!light) {
            // The cast gives null for other components, so the search goes on until the first
            // light.
            light = dynamic_cast<Light*>(&component);
        }
    }
};

DrawList DrawScene(const Camera& camera, std::vector<Drawable*> drawables) {
    const Quat rotation = camera.node().rotation();
    const Viewpoint eye{camera.node().position(), rotation * kRight, rotation * kUp, rotation * kForward, false};
    const auto sees = [&](Layer layer) { return (camera.cullingMask & MaskOf(layer)) != 0; };
    DrawList list(eye);

    // Needed here too, since a frame that adds no loose mesh would otherwise show those of an
    // earlier one.
    DropOldLooseMeshes();
    for (const LooseMesh& loose : sLooseMeshes) {
        if (sees(loose.layer)) list.AddMesh(loose.mesh, loose.material, loose.matrix);
    }
    std::ranges::stable_sort(drawables, {}, [&](const Drawable* drawable) {
        // Grows toward the viewer: something 10 ahead gives -10 and something 3 ahead gives -3, so
        // the farther one sorts first. A NaN becomes 0 below, because it would break the ordering
        // that the sort relies on.
        const float nearness = glm::dot(eye.position - drawable->node().position(), eye.forward);
        return std::tuple(drawable->onTop, drawable->order, std::isnan(nearness) ? 0 : nearness);
    });
    for (Drawable* drawable : drawables) {
        if (!sees(drawable->node().layer())) continue;
        list.SetOnTop(drawable->onTop);
        RunGuarded([&] { drawable->Draw(list); });
    }
    return list;
}

}  // namespace

void DrawMeshThisFrame(MeshPtr mesh, MaterialPtr material, const Mat4& matrix, Layer layer) {
    DropOldLooseMeshes();
    sLooseMeshes.push_back({std::move(mesh), std::move(material), matrix, layer, Time::frame()});
}

Frame Frame::Gather(const Camera* camera) {
    Frame frame;
    if (!camera || (camera->cullingMask & MaskOf(Layer::UI))) RunGuarded([&] { Canvas::DrawAll(frame.canvases); });
    frame.sceneArea = frame.canvases.CutHidden(Canvas::kSize);
    // CutHidden has already trimmed the canvases, so a height of zero means they hide everything.
    if (!camera || frame.sceneArea.size().y <= 0) return frame;

    Finds finds;
    for (const Node* root : Scene::Get().roots()) finds.Search(*root);
    frame.camera = camera;
    frame.light = finds.light;
    frame.postVolume = finds.postVolume;
    frame.scene = DrawScene(*camera, std::move(finds.drawables));
    return frame;
}
