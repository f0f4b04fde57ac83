/*
 * Builds an arena with ten badges and two figures from templates, and then poses figures and ball
 * from the clock alone, so that Move depends on no earlier call.
 */
#include "bench/StandIn.h"

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace {

constexpr int kBadges = 10;

Node& Place(const std::string& name, Ref<Node> parent = nullptr) {
    return Template::Parse(ReadFile(STAND_IN_FOLDER "/" + name + ".xml").value(), name)->Instantiate(parent);
}

}  // namespace

StandIn::StandIn() : _arena(Place("Arena")), _near(Place("Figure")), _far(Place("Figure")) {
    for (int i = 0; i < kBadges; ++i) Place("Badge", _arena.FindBelow("Badges"));
    _near.SetLocalEuler({0, 180, 0});
}

void StandIn::Move() {
    const float swing = std::sin(3 * static_cast<float>(Time::now()));
    _near.SetPosition({1 + swing / 2, 0, 7.5f});
    _far.SetPosition({-2 * swing, 0, -8});
    // Height and length follow one sine: at 0 the ball is 2.5 high at z = 0, at 1 or -1 it is 0.5
    // high and 7 away.
    _arena.FindBelow("Ball")->SetPosition({2 * swing, 2.5f - 2 * swing * swing, 7 * swing});
    for (const Node* figure : {&_near, &_far}) {
        figure->FindBelow("RightForearm")->SetLocalEuler({0, 40 * swing - 40, 0});
        figure->FindBelow("LeftArm")->SetLocalEuler({0, 0, 50 + 15 * swing});
    }
}
