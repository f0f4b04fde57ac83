/*
 * Lists the nodes of the tree in the order of the walk, then looks at neighbours in that list.
 * Where the second number is one more than the first, a sliced sprite is placed midway, stretched
 * and turned to join them.
 */
#include "game/effects/StarLineDrawer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"

namespace {

constexpr std::size_t kPrefixLength = 4;
constexpr float kLineWidth = 7, kLengthPerUnit = 10;

std::optional<int> NumberOf(const Node& point) {
    // "star12" gives 12. The min keeps substr from throwing on a name shorter than the prefix.
    return ParseInt(std::string_view(point.name()).substr(std::min(kPrefixLength, point.name().size())));
}

}  // namespace

void StarLineDrawer::Describe(TypeBuilder<StarLineDrawer>& type) {
    type.Field("lineSprite", &StarLineDrawer::lineSprite);
}

void StarLineDrawer::DrawLine() {
    std::vector<const Node*> points;
    // Listed beforehand, because the lines are added below this same node.
    node().ForEachInTree([&](const Node& each) { points.push_back(&each); });

    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const auto first = NumberOf(*points[i]), second = NumberOf(*points[i + 1]);
        if (!first || second != SaturatingAdd(*first, 1)) continue;

        const Vec3 from = points[i]->position(), to = points[i + 1]->position();
        Node& line = lineSprite->Instantiate(node());
        SpriteRenderer& sprite = *line.Get<SpriteRenderer>();
        sprite.mode = SpriteRenderer::Mode::Sliced;
        sprite.size = {kLineWidth, kLengthPerUnit * glm::distance(Vec2(from), Vec2(to))};
        line.SetPosition((from + to) / 2.0f);
        line.SetLocalRotation(AroundAxis(TanAngle(from, to), kForward));
    }
}

float StarLineDrawer::TanAngle(Vec2 from, Vec2 to) {
    // A point straight to the right gives 0 + 90, which lays the upright sprite flat.
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg + 90;
}
