// The body, the head, the racket and the cloth of a figure.

#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/BriskUtils.h"
#include "framework/util/VexaUtils.h"
#include "game/record/RecordUtil.h"
#include "game/roles/RacketDestruction.h"
#include "game/roles/Role.h"

namespace {

constexpr int kMostClothDraws = 32;
constexpr int kGuideRobotHp = 100;

void ShowOnlyChild(Node& parent, std::string_view name) {
    // A name that matches no child hides them all.
    for (Node* child : parent.children()) child->SetActive(child->name() == name);
}

}  // namespace

// The part of a skin change that the tutorial robot shares. InitGuideRobot calls nothing else from
// ChangeSkin, so the animator, the bones and the racket keep what they held before.
void Role::ShowBodyModel(const std::string& model) {
    Node& models = *node().FindBelow("Models");
    ShowOnlyChild(models, model);
    _skinModelGo = models.FindChild(model);
    _hitPositionTrans = _skinModelGo->FindBelow("HitPosition");
    _buffEffParticle = VexaUtils::FindComponent<ParticleSystem>(node(), "BuffEffect");
}

void Role::ChangeSkin(const std::string& skinId, bool isPlayer) {
    ShowBodyModel(PlayerSkinTemplate::Dic().at(skinId).model);
    _bodyGo = _skinModelGo->FindChild("body");
    _racketParentTrans = _skinModelGo->FindBelow("TennisRacket");
    rootBoneTrans = _skinModelGo->FindBelow("Bip001");
    _headBoneTrans = rootBoneTrans->FindBelow("head");
    _animator = _skinModelGo->Get<Animator>();
    // Head and racket hang on the bones found above, so they come last.
    if (!isPlayer) return;
    ChangeHeadSkin(RecordUtil::curHeadSkinId);
    ChangeRacketSkin(RecordUtil::curRacketSkinId);
}

void Role::ChangeRacketSkin(const std::string& skinId) {
    // Before ChangeSkin has found the hand there is nowhere to put a racket, and the skill stays
    // unchanged too.
    if (!_racketParentTrans) return;
    const RacketSkinTemplate& racket = RacketSkinTemplate::Dic().at(skinId);
    // Removes the racket given earlier, so that the hand never holds two.
    _racketParentTrans->DestroyChildren();
    _racketGo = VexaUtils::Instantiate("Entities/Prefabs/Racket/" + racket.model, _racketParentTrans);
    curSkillTem = SkillTemplate::Tem(racket.skillId);
}

void Role::ChangeHeadSkin(const std::string& skinId) {
    ShowOnlyChild(*_headBoneTrans, skinId.empty() ? "" : HeadSkinTemplate::Dic().at(skinId).model);
}

void Role::ChooseRandomSkinColor() {
    if (clothMaterials.empty()) return;
    // Starting from the player's own cloth makes the loop draw at least once, and it draws again
    // while the result matches that cloth. With a single material and an own index of 0 each draw
    // gives 0, so the limit of 32 is what ends the loop, and the cloth is then the same.
    int index = RecordUtil::curBodySkinIndex;
    for (int draws = 0; draws < kMostClothDraws && index == RecordUtil::curBodySkinIndex; ++draws) {
        index = BriskUtils::RandomInt(0, static_cast<int>(clothMaterials.size()) - 1);
    }
    _bodyGo->Get<SkinnedMeshRenderer>()->SetMaterial(clothMaterials[index]);
}

void Role::SetGuideCloth() {
    if (guideMaterial) _bodyGo->Get<SkinnedMeshRenderer>()->SetMaterial(guideMaterial);
}

void Role::InitGuideRobot() {
    ShowBodyModel("Robot");
    // Both fields are written directly, so SetHp's clamp to an older maximum plays no part.
    _maxHp = _hp = kGuideRobotHp;
}

void Role::SetBodyColor(Color color) {
    for (const auto& renderer : _skinModelGo->GetAllBelow<MeshRenderer>()) {
        const Node& part = renderer->node();
        // Racket parts are known by name or by their place below the racket, which covers parts
        // whose names do not say so. They keep their colour when the body flashes.
        const bool isRacket =
            part.name().find("Racket") != std::string::npos || (_racketGo && part.IsAtOrBelow(*_racketGo));
        if (!isRacket) renderer->material().SetColor("_Color", color);
    }
}

void Role::SetDeadCameraActive(bool active) {
    // A model may come without this camera.
    if (const Ref<Node> camera = _skinModelGo->FindBelow("DeadCamera")) camera->SetActive(active);
}

void Role::PlayBuffEff() {
    if (_buffEffParticle) _buffEffParticle->Play();
}

void Role::StopBuffEff() {
    if (_buffEffParticle) _buffEffParticle->Stop();
}

void Role::BreakRacket() {
    // The breaking can be asked for by an animation event and again by BlowUp. The second time
    // just the sound repeats, since ShowFragEff acts once. Each racket prefab needs a
    // RacketDestruction on its root.
    if (_racketGo) _racketGo->Get<RacketDestruction>()->ShowFragEff();
    SampleSound2D::PlayEffect("fragmentation");
}
