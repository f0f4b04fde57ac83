#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiHandlers.h"
#include "framework/ui/Child.h"
#include "framework/util/Delegates.h"

class Image;
class Text;
struct HeadSkinTemplate;
struct PlayerSkinTemplate;
struct RacketSkinTemplate;

// One cell of the shop: a turning model in the frame of its rarity, marked as locked, partly collected or equipped.
class SkinItem final : public Component, public PressHandler {
public:
    static void Describe(TypeBuilder<SkinItem>& type);

    std::string skinId;
    ED_Void onClick;
    int inPageIndex = 0;                   // from 0
    std::vector<Color> skillRarityColors;  // from rarity 1

    // Without `createItem` these only bring the marks up to date with the record.
    void InitRacketSkinUI(const RacketSkinTemplate& tem, bool createItem);
    void InitHeadSkinUI(const HeadSkinTemplate& tem, bool createItem);
    void InitPlayerSkinUI(const PlayerSkinTemplate& tem, bool createItem);

    // One light of the roulette, and its win.
    void ShowChooseAnim();
    void ShowGetAnim();
    // Takes the cover off a head that has been won from an opponent.
    void ShowHeadUnlockAnim();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void ShowRarity(int rarity);
    void ShowSkill(const std::string& skillId);
    void ShowOwnership(bool owned, const std::string& equippedId);
    void CoverHead(bool covered);
    void RevealHead();
    void Play(const std::string& sound, std::string_view state);

    bool _unlocking = false;

    // These three turn.
    Child<> ccRacket{this, "Racket"};
    Child<> ccHead{this, "Head"};
    Child<> ccplayer{this, "player"};
    // Inside them, the template sizes and poses the models.
    Child<> ccRacketStand{this, "RacketStand"};
    Child<> ccHeadStand{this, "HeadStand"};
    Child<> ccskillIconGrp{this, "skillIconGrp"};
    Child<Image> ccskillIcon_Image{this, "skillIcon"};
    Child<> cclocked{this, "locked"};
    Child<> ccequiped{this, "equiped"};
    Child<> ccPartInfoText{this, "PartInfoText"};
    Child<Text> ccPartInfoText_Text{this, "PartInfoText"};
    Child<> ccSkinLocked{this, "SkinLocked"};
};
