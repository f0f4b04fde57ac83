/*
 * Draws the canvases and finds the graphic under a point by walking the node trees. Both walks
 * start from the same sorted list of canvases: drawing takes it forwards, with parents before
 * children, and the search for a tap takes it backwards, so what was drawn last is found first.
 * Groups and masks met on the way act on everything below them.
 */
#include "engine/ui/Canvas.h"

#include <limits>

#include "engine/render/DrawList.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace {

template <class T>
const T* RunningOn(const Node& node) {
    const Ref<T> component = node.Get<T>();
    return component && component->running() ? component.Get() : nullptr;
}

void DrawTree(const Node& node, DrawList& list) {
    if (!node.active()) return;
    const auto* group = RunningOn<CanvasGroup>(node);
    // Leaves before anything is pushed, so pushes and pops stay paired.
    if (group && group->opacity() <= 0) return;

    if (group) list.PushAlpha(group->opacity());
    for (const auto& component : node.components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (drawable && drawable->running()) RunGuarded([&] { drawable->Draw(list); });
    }
    // The clip is pushed after the node's own components are drawn, so a mask cuts only what lies
    // below its node.
    const bool masks = RunningOn<Mask>(node);
    if (masks) list.PushClip(Canvas::BoundsOf(node));
    for (const Node* child : node.children()) DrawTree(*child, list);
    if (masks) list.PopClip();
    if (group) list.PopAlpha();
}

// The reverse of the order of drawing.
Graphic* TopmostAt(const Node& node, Vec2 point) {
    if (!node.active()) return nullptr;
    if (const auto* group = RunningOn<CanvasGroup>(node); group && !group->catchesTaps()) return nullptr;

    // Outside a mask's bounds the children are skipped, but the node's own graphics are still
    // tested, to match DrawTree.
    if (!RunningOn<Mask>(node) || Canvas::BoundsOf(node).Contains(point)) {
        for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
            if (Graphic* found = TopmostAt(**child, point)) return found;
        }
    }
    for (auto component = node.components().rbegin(); component != node.components().rend(); ++component) {
        auto* graphic = dynamic_cast<Graphic*>(component->get());
        if (graphic && graphic->running() && graphic->catchesTaps() && graphic->Covers(point)) return graphic;
    }
    return nullptr;
}

// A canvas below another is only a part of the upper one.
void CollectCanvases(const std::vector<Node*>& nodes, std::vector<const Canvas*>& canvases) {
    for (const Node* node : nodes) {
        // The search ends at a node with a canvas even when that canvas is not running, so
        // canvases below it are not collected.
        if (const Ref<Canvas> canvas = node->Get<Canvas>()) {
            if (canvas->running()) canvases.push_back(canvas.Get());
        } else if (node->active()) {
            CollectCanvases(node->children(), canvases);
        }
    }
}

std::vector<const Canvas*> CanvasesBottomFirst() {
    std::vector<const Canvas*> canvases;
    CollectCanvases(Scene::Get().roots(), canvases);
    // Stable, so canvases of equal order keep the order of the tree, and the later one lies on
    // top.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("order", &Canvas::order);
}

void Canvas::DrawAll(DrawList& list) {
    for (const Canvas* canvas : CanvasesBottomFirst()) DrawTree(canvas->node(), list);
}

Ref<Graphic> Canvas::GraphicAt(Vec2 point) {
    const std::vector<const Canvas*> canvases = CanvasesBottomFirst();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Graphic* found = TopmostAt((*canvas)->node(), point)) return found;
    }
    return nullptr;
}

Rect Canvas::BoundsOf(const Node& node) {
    constexpr float kFar = std::numeric_limits<float>::max();
    const Rect rect = node.rect();
    // Starts inside out, so that the first corner sets both ends. All four corners count because
    // the node may be turned: a square from -1 to 1 turned by 45 degrees spans about -1.41 to
    // 1.41.
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    for (const Vec2 corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
        const Vec2 point = node.ToWorld({corner, 0});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void Canvas::OnWake() {
    node().SetSize(kSize);
    // A pivot of 0.5, 0.5 puts the node at 540, 960.
    node().SetPosition({kSize * node().pivot(), 0});
}
