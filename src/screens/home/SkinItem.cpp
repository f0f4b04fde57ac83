#include "screens/home/SkinItem.h"

#include <fmt/format.h>

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/ui/AutoDestructParticleSystem.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/VexaUtils.h"
#include "game/record/RecordUtil.h"

namespace {

constexpr int kRarities = 4;
constexpr int kLeastOrnateRarity = 3;
constexpr float kPressedScale = 0.98f;
constexpr Vec3 kRacketPose{180, 90, 90};
constexpr Vec3 kHalfTurn{0, 180, 0};
constexpr float kHalfTurnSeconds = 2;

Node& PlaceModel(const std::string& path, Node& parent) {
    Node& model = *VexaUtils::Instantiate(path, parent);
    model.SetLayer(Layer::UI);
    for (Node* part : model.children()) part->SetLayer(Layer::UI);
    return model;
}

void KeepTurning(Node& table) {
    Tween::Rotate(table, kHalfTurn, kHalfTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Tween::Loop::Incremental);
}

}  // namespace

void SkinItem::Describe(TypeBuilder<SkinItem>& type) {
    type.Field("skillRarityColors", &SkinItem::skillRarityColors);
}

void SkinItem::InitRacketSkinUI(const RacketSkinTemplate& tem, bool createItem) {
    skinId = tem.key;
    if (createItem) {
        Node& racket = PlaceModel("Entities/Prefabs/Racket/" + tem.model, *ccRacketStand);
        racket.SetLocalScale(kOne);
        racket.SetLocalPosition(kZero);
        racket.SetLocalEuler(kRacketPose);
        KeepTurning(*ccRacket);
        ShowSkill(tem.skillId);
    }

    const bool owned = RecordUtil::Contains(RecordUtil::ownRacketSkinIds, skinId);
    ShowOwnership(owned, RecordUtil::curRacketSkinId);
    ccPartInfoText->SetActive(!owned && tem.needParts > 0);
    ccPartInfoText_Text->SetText(fmt::format("{}/{}", RecordUtil::GetRacketPartNum(skinId), tem.needParts));
}

void SkinItem::InitHeadSkinUI(const HeadSkinTemplate& tem, bool createItem) {
    skinId = tem.key;
    if (createItem) {
        PlaceModel("Entities/Prefabs/head/" + tem.model, *ccHeadStand);
        KeepTurning(*ccHead);
        ccskillIconGrp->SetActive(false);
        ccPartInfoText->SetActive(false);
        ShowRarity(tem.rarity);
    }

    const bool owned = RecordUtil::Contains(RecordUtil::ownHeadSkinIds, skinId);
    const bool revealed = RecordUtil::Contains(RecordUtil::unlockedHeadSkinIds, skinId) &&
                          RecordUtil::Contains(RecordUtil::shopFinishUnlockHeadSkinIds, skinId);
    ShowOwnership(owned, RecordUtil::curHeadSkinId);
    CoverHead(_unlocking || (!owned && !revealed));
}

void SkinItem::InitPlayerSkinUI(const PlayerSkinTemplate& tem, bool createItem) {
    skinId = tem.key;
    if (createItem) {
        Node& body = *VexaUtils::Instantiate("Entities/Prefabs/skinShop/" + tem.model, ccplayer);
        body.SetLocalPosition(kZero);
        body.SetLocalRotation(kNoRotation);
        KeepTurning(*ccplayer);
    }
    ShowOwnership(RecordUtil::Contains(RecordUtil::ownPlayerSkinIds, skinId), RecordUtil::curPlayerSkinId);
}

void SkinItem::ShowRarity(int rarity) {
    for (int each = 1; each <= kRarities; ++each) {
        node().FindBelow(fmt::format("bg0{}", each))->SetActive(each == rarity);
        if (each >= kLeastOrnateRarity) node().FindBelow(fmt::format("top0{}", each))->SetActive(each == rarity);
    }
}

void SkinItem::ShowSkill(const std::string& skillId) {
    ccskillIconGrp->SetActive(!skillId.empty());
    if (skillId.empty()) return ShowRarity(1);

    const SkillTemplate& skill = SkillTemplate::Dic().at(skillId);
    ccskillIcon_Image->SetSprite(UGUIAtlas::GetSprite(AtlasType::Icon, skill.icon));
    ccskillIcon_Image->SetNativeSize();
    const auto tint = static_cast<std::size_t>(skill.rarity - 1);
    if (tint < skillRarityColors.size()) ccskillIcon_Image->SetColor(skillRarityColors[tint]);
    ShowRarity(skill.rarity);
}

void SkinItem::ShowOwnership(bool owned, const std::string& equippedId) {
    cclocked->SetActive(!owned);
    ccequiped->SetActive(owned && equippedId == skinId);
}

void SkinItem::CoverHead(bool covered) {
    ccSkinLocked->SetActive(covered);
    ccHead->SetActive(!covered);
}

void SkinItem::ShowChooseAnim() {
    Play("random", "draw_in");
}

void SkinItem::ShowGetAnim() {
    Play("draw", "draw_yes");
}

void SkinItem::Play(const std::string& sound, std::string_view state) {
    // A draw may begin before the unlocking has reached its event, which would then never come.
    RevealHead();
    SampleSound2D::PlayEffect(sound);
    node().Get<Animator>()->Play(state);
}

void SkinItem::ShowHeadUnlockAnim() {
    _unlocking = true;
    CoverHead(true);
    node().Get<AnimationEventCallback>()->onAnimationEventCallback = Bind(this, &SkinItem::RevealHead);
    node().Get<Animator>()->Play("Unlock");
}

void SkinItem::RevealHead() {
    if (!std::exchange(_unlocking, false)) return;
    CoverHead(false);
    SampleSound2D::PlayEffect("getH");
    AutoDestructParticleSystem::Generate(ccHead, "Entities/Prefabs/effect/Hit_delay");
    RecordUtil::RemoveShopAnimHeadSkin(skinId);
}

void SkinItem::OnPointerDown(const PointerEvent&) {
    node().SetLocalScale(Vec3(kPressedScale));
}

void SkinItem::OnPointerUp(const PointerEvent&) {
    node().SetLocalScale(kOne);
}

void SkinItem::OnPointerClick(const PointerEvent&) {
    node().SetLocalScale(kOne);
    onClick();
}
