#include "screens/common/Showcase.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/config/Tables.h"
#include "framework/util/VexaUtils.h"

namespace Showcase {

namespace {

constexpr Vec3 kHalfTurn{0, 180, 0};
constexpr float kHalfTurnTime = 2;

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
    Tween::Rotate(table, kHalfTurn, kHalfTurnTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Tween::Loop::Incremental);
}

}  // namespace Showcase
