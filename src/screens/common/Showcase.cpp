/*
 * Puts models on a canvas stand and turns the table under them. Angles are read back from the
 * table's pose whenever a turn starts, so no state is kept here and a turn can begin from any
 * position. ShowFront interrupts the endless turning and starts it again when its hold is over.
 */
#include "screens/common/Showcase.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/config/Tables.h"
#include "framework/util/VexaUtils.h"

namespace Showcase {

namespace {

constexpr float kHalfTurn = 180;
constexpr float kHalfTurnTime = 2;
constexpr float kToFrontTime = 0.4f;
// A canvas is seen from -z.
constexpr Vec3 kToViewer{0, 0, -1};

// About the vertical axis, from +z toward +x.
float YawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float TableYaw(const Node& table) {
    return YawOf(table.localRotation() * kForward);
}

void SetTableYaw(Node& table, float degrees) {
    table.SetLocalEuler({0, degrees, 0});
}

Tween TurnBy(Node& table, float degrees, float duration) {
    return Tween::To(table, TableYaw, SetTableYaw, TableYaw(table) + degrees, duration);
}

}  // namespace

Node& Place(const std::string& path, Node& stand) {
    Node& model = *VexaUtils::Instantiate(path, stand);
    model.SetLayer(Layer::UI);
    for (Node* part : model.children()) part->SetLayer(Layer::UI);
    return model;
}

Node& PlaceHead(const std::string& headSkinId, Node& stand) {
    return Place("Entities/Prefabs/head/" + HeadSkinTemplate::Dic().at(headSkinId).model, stand);
}

void KeepTurning(Node& table) {
    // Each loop adds another half turn to the last, which at 180 degrees in 2 seconds makes a
    // steady 90 per second.
    TurnBy(table, kHalfTurn, kHalfTurnTime).SetEase(Ease::Linear).SetLoops(Tween::kForever, Tween::Loop::Incremental);
}

void ShowFront(Node& table, const Node& model, bool twoSided, float holdSeconds) {
    // The endless turn has to stop first, or two tweens would set the same yaw.
    Tween::KillOwnedBy(&table);
    const float front = YawOf(model.forward()), viewer = YawOf(kToViewer);
    float turn = AngleDelta(front, viewer);
    // The viewer's yaw is 180. A front at 30 needs 150 degrees, but its back stands at 210 and
    // needs only -30, so a two-sided model turns by -30.
    if (const float back = AngleDelta(front + kHalfTurn, viewer); twoSided && std::abs(back) < std::abs(turn)) {
        turn = back;
    }
    Tween::Sequence(&table)
        .Then(TurnBy(table, turn, kToFrontTime).SetEase(Ease::OutBack))
        .ThenWait(holdSeconds)
        .ThenCall([&table] { KeepTurning(table); });
}

}  // namespace Showcase
