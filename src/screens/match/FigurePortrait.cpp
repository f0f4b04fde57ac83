#include "screens/match/FigurePortrait.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "framework/util/VexaUtils.h"
#include "game/match/GameManager.h"
#include "game/roles/Role.h"

namespace {

// `copy`, or a new copy below `parent` in its place when the original is of another template in `folder`.
Node& KeepCopyOf(const Node& original, const std::string& folder, Ref<Node> copy, Node& parent) {
    if (copy && copy->name() == original.name()) return *copy;
    if (copy) copy->Destroy();
    return *VexaUtils::Instantiate(folder + original.name(), parent);
}

// A racket that has been replaced stays until the end of the frame, before the new one.
Ref<Node> RacketIn(const Node& hand) {
    return hand.children().empty() ? nullptr : hand.children().back();
}

}  // namespace

void FigurePortrait::Describe(TypeBuilder<FigurePortrait>& type) {
    type.Field("isPlayer", &FigurePortrait::isPlayer);
}

void FigurePortrait::OnLateUpdate() {
    const Ref<Role> role = GameManager::Instance ? GameManager::Instance->GetRole(isPlayer) : nullptr;
    if (!role) return;
    const auto& bodies = role->node().FindBelow("Models")->children();
    const auto shown = std::ranges::find_if(bodies, &Node::activeSelf);
    if (shown == bodies.end()) return;
    Node& model = **shown;
    _likeness = KeepCopyOf(model, "Entities/Prefabs/body/", _likeness, node());

    const auto cloth = model.FindChild("body")->Get<MeshRenderer>()->sharedMaterial();
    _likeness->FindChild("body")->Get<MeshRenderer>()->SetMaterial(cloth);

    const Node& heads = *model.FindBelow("head");
    for (Node* head : _likeness->FindBelow("head")->children()) {
        head->SetActive(heads.FindChild(head->name())->activeSelf());
    }

    Node& hand = *_likeness->FindBelow("TennisRacket");
    if (const Ref<Node> racket = RacketIn(*model.FindBelow("TennisRacket"))) {
        KeepCopyOf(*racket, "Entities/Prefabs/Racket/", RacketIn(hand), hand);
    }
}
