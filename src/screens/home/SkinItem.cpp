/*
 * Fills one shop cell from a table row and plays its animations. The Init methods share a pattern:
 * they store the skin's id, build the model and frame only when asked to create, and then set the
 * marks from the record. The draw's animations go through Play, which first ends an unlocking that
 * still waits for its event. The _unlocking flag ties these paths together: while it is set, a
 * refresh keeps the head covered.
 */
#include "screens/home/SkinItem.h"

#include <fmt/format.h>

#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/VexaUtils.h"
#include "game/effects/Effects.h"
#include "game/record/RecordUtil.h"
#include "screens/common/Showcase.h"

namespace {

constexpr int kRarities = 4;
// Below this rarity no "top0" node is looked up, so the template needs only top03 and top04.
constexpr int kLeastOrnateRarity = 3;
constexpr float kPressedScale = 0.98f;
constexpr Vec3 kRacketPose{180, 90, 90};

}  // namespace

void SkinItem::Describe(TypeBuilder<SkinItem>& type) {
    type.Field("skillRarityColors", &SkinItem::skillRarityColors);
}

void SkinItem::InitRacketSkinUI(const RacketSkinTemplate& tem, bool createItem) {
    skinId = tem.key;
    if (createItem) {
        Node& racket = Showcase::Place("Entities/Prefabs/Racket/" + tem.model, *ccRacketStand);
        racket.SetLocalScale(kOne);
        racket.SetLocalPosition(kZero);
        racket.SetLocalEuler(kRacketPose);
        Showcase::KeepTurning(*ccRacket);
        ShowSkill(tem.skillId);
    }

    const bool owned = RecordUtil::Contains(RecordUtil::ownRacketSkinIds, skinId);
    ShowOwnership(owned, RecordUtil::curRacketSkinId);
    // Progress shows only while the racket is still to be won and comes in parts, so 2 of 5 reads
    // "2/5" and disappears once it is owned.
    ccPartInfoText->SetActive(!owned && tem.needParts > 0);
    ccPartInfoText_Text->SetText(fmt::format("{}/{}", RecordUtil::GetRacketPartNum(skinId), tem.needParts));
}

void SkinItem::InitHeadSkinUI(const HeadSkinTemplate& tem, bool createItem) {
    skinId = tem.key;
    if (createItem) {
        Showcase::PlaceHead(skinId, *ccHeadStand);
        Showcase::KeepTurning(*ccHead);
        // Heads have neither skills nor parts, so both marks are switched off once, at creation,
        // and a later refresh leaves them alone.
        ccskillIconGrp->SetActive(false);
        ccPartInfoText->SetActive(false);
        ShowRarity(tem.rarity);
    }

    const bool owned = RecordUtil::Contains(RecordUtil::ownHeadSkinIds, skinId);
    // A head that is not owned must be in both lists to be seen. One that is unlocked but missing
    // from the second list stays covered.
    const bool revealed = RecordUtil::Contains(RecordUtil::unlockedHeadSkinIds, skinId) &&
                          RecordUtil::Contains(RecordUtil::shopFinishUnlockHeadSkinIds, skinId);
    ShowOwnership(owned, RecordUtil::curHeadSkinId);
    // The flag outweighs even ownership, so a refresh in the middle of the unlocking cannot lift
    // the cover before the animation does.
    CoverHead(_unlocking || (!owned && !revealed));
}

void SkinItem::InitPlayerSkinUI(const PlayerSkinTemplate& tem, bool createItem) {
    skinId = tem.key;
    if (createItem) {
        Node& body = *VexaUtils::Instantiate("Entities/Prefabs/skinShop/" + tem.model, ccplayer);
        body.SetLocalPosition(kZero);
        body.SetLocalRotation(kNoRotation);
        Showcase::KeepTurning(*ccplayer);
    }
    ShowOwnership(RecordUtil::Contains(RecordUtil::ownPlayerSkinIds, skinId), RecordUtil::curPlayerSkinId);
}

// Switches on the frame parts of one rarity and off those of the others. Rarity 3 leaves bg03 and
// top03 on; a value outside 1 to 4 leaves every part off.
void SkinItem::ShowRarity(int rarity) {
    for (int each = 1; each <= kRarities; ++each) {
        node().FindBelow(fmt::format("bg0{}", each))->SetActive(each == rarity);
        if (each >= kLeastOrnateRarity) node().FindBelow(fmt::format("top0{}", each))->SetActive(each == rarity);
    }
}

void SkinItem::ShowSkill(const std::string& skillId) {
    ccskillIconGrp->SetActive(!skillId.empty());
    // A racket without a skill has no rarity of its own to show, so it gets the plainest frame.
    if (skillId.empty()) return ShowRarity(1);

    const SkillTemplate& skill = SkillTemplate::Dic().at(skillId);
    ccskillIcon_Image->SetSprite(UGUIAtlas::GetSprite(AtlasType::Icon, skill.icon));
    // Must follow SetSprite, because the size is taken from the sprite now in place.
    ccskillIcon_Image->SetNativeSize();
    // Rarity 1 reads colour 0. A rarity of 0 turns into a huge unsigned number, so the one
    // comparison below covers both ends and the icon keeps its colour.
    const auto tint = static_cast<std::size_t>(skill.rarity - 1);
    if (tint < skillRarityColors.size()) ccskillIcon_Image->SetColor(skillRarityColors[tint]);
    ShowRarity(skill.rarity);
}

void SkinItem::ShowOwnership(bool owned, const std::string& equippedId) {
    cclocked->SetActive(!owned);
    // An id can count as equipped only if it is owned, so the two marks never show together.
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
    // The prize turns to the one who has won it while its win plays. A racket may show either side of its face.
    const bool racket = !ccRacketStand->children().empty();
    const Node& stand = racket ? *ccRacketStand : *ccHeadStand;
    // A cell with neither a racket nor a head on its stand has nothing to turn.
    if (stand.children().empty()) return;
    const float winTime = node().Get<Animator>()->ClipLength("draw_yes").value_or(0);
    Showcase::ShowFront(racket ? *ccRacket : *ccHead, *stand.children().front(), racket, winTime);
}

void SkinItem::Play(const std::string& sound, std::string_view state) {
    // A draw may begin before the unlocking has reached its event, which would then never come.
    RevealHead();
    SampleSound2D::PlayEffect(sound);
    node().Get<Animator>()->Play(state);
}

void SkinItem::ShowHeadUnlockAnim() {
    // Set before the animation starts, as RevealHead does nothing without it.
    _unlocking = true;
    CoverHead(true);
    node().Get<AnimationEventCallback>()->onAnimationEventCallback = Bind(this, &SkinItem::RevealHead);
    node().Get<Animator>()->Play("Unlock");
}

void SkinItem::RevealHead() {
    // Both the animation's event and Play call this. The exchange lets only the first call
    // through, so the sound, the effect and the change to the record happen once for each
    // unlocking.
    if (!std::exchange(_unlocking, false)) return;
    CoverHead(false);
    SampleSound2D::PlayEffect("getH");
    Effects::Spawn("Hit_delay", *ccHead);
    RecordUtil::RemoveShopAnimHeadSkin(skinId);
}

void SkinItem::OnPointerDown(const PointerEvent&) {
    node().SetLocalScale(Vec3(kPressedScale));
}

void SkinItem::OnPointerUp(const PointerEvent&) {
    node().SetLocalScale(kOne);
}

void SkinItem::OnPointerClick(const PointerEvent&) {
    // Restores the size here too, so the click does not depend on OnPointerUp having come first.
    node().SetLocalScale(kOne);
    onClick();
}
