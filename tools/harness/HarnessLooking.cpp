/*
 * Finds nodes in the live scene by path and reads what they show, running no frame. Get turns a
 * failed Find into std::invalid_argument, and LookOf and TextOf go through Get, whereas IsActive
 * asks Find and does not throw for a missing node.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "harness/Harness.h"

namespace {

// A root's own name wins over a node deeper down, even one in an earlier root. "#0" is the first
// root, and a number that cannot be read becomes -1, which like one past the end finds nothing.
Ref<Node> FindFirst(std::string_view name) {
    const std::vector<Node*>& roots = Scene::Get().roots();
    if (name.starts_with('#')) {
        const int index = ParseInt(name.substr(1)).value_or(-1);
        return index >= 0 && index < std::ssize(roots) ? roots[index] : nullptr;
    }
    for (Node* root : roots) {
        if (root->name() == name) return root;
    }
    for (const Node* root : roots) {
        if (const Ref<Node> found = root->FindBelow(name)) return found;
    }
    return nullptr;
}

std::optional<std::string> NameOf(const SpritePtr& sprite) {
    return sprite ? std::optional(sprite->name()) : std::nullopt;
}

}  // namespace

Ref<Node> Harness::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const Ref<Node> first = FindFirst(path.substr(0, slash));
    // For "A/B/C" the first part is A and FindPath gets "B/C"; without a slash the whole path is
    // the first part.
    return first && slash != std::string_view::npos ? first->FindPath(path.substr(slash + 1)) : first;
}

Node& Harness::Get(std::string_view path) const {
    const Ref<Node> node = Find(path);
    if (!node) throw std::invalid_argument(fmt::format("there is no node \"{}\"", path));
    return *node;
}

bool Harness::IsActive(std::string_view path) const {
    const Ref<Node> node = Find(path);
    return node && node->active();
}

Harness::Look Harness::LookOf(std::string_view path) const {
    const Node& node = Get(path);
    Look look;
    if (const auto text = node.Get<Text>()) look.text = text->text();
    if (const auto renderer = node.Get<SpriteRenderer>()) look.sprite = NameOf(renderer->sprite);
    // Read after the renderer, so the image's sprite wins where a node has both.
    if (const auto image = node.Get<Image>()) {
        look.sprite = NameOf(image->sprite());
        look.fill = image->fill();
    }
    if (const auto animator = node.Get<Animator>()) look.state = animator->state();
    if (node.GetAbove<Canvas>()) look.rect = Canvas::BoundsOf(node);
    return look;
}

std::string Harness::TextOf(std::string_view path) const {
    const auto text = LookOf(path).text;
    if (!text) throw std::invalid_argument(fmt::format("\"{}\" has no text", path));
    return *text;
}

Harness::Stats Harness::stats() const {
    Scene& scene = Scene::Get();
    return {.nodes = scene.nodeCount(), .tweens = Tween::liveCount(), .routines = scene.scheduler().routineCount()};
}

DrawStats Harness::Shot(const std::string& file) {
    // Written in place, not replaced: the name may be that of a device or a pipe.
    const std::string png = Screen::Capture()->EncodePng();
    std::error_code ignored;
    // A bare file name has no folder to make, and a folder that cannot be made shows when the
    // stream fails below.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the test brings out a write error now, which the stream's destructor would
    // swallow.
    if (!(stream << png << std::flush)) throw std::runtime_error("cannot write " + file);
    return Screen::stats();
}
