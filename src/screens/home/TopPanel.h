#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Child.h"
#include "screens/home/CombatPanel.h"

// The strip over the home and result screens: level and experience, gold, strength and the combat-power box. The
// scene has one, for good.
class TopPanel final : public Component {
public:
    static inline Ref<TopPanel> Instance;

    // Everything at once, without animation.
    void Refresh();
    // Also brings the bar to the front. Does nothing while it is shown.
    void Show(bool hasAnim);
    void Hide(bool hasAnim);
    void RefreshExpAndLevel();

    // A smooth gain counts up after `delay`, with an effect; anything else jumps.
    void RefreshGold(bool isSmooth, float delay, float duration);
    void RefreshStrength(bool isSmooth, float delay, float duration);
    void RefreshPlayerPower(bool isSmooth, float delay, float duration);

    void SetCombatInfoVisable(bool isVisable);

    Child<> ccexp{this, "exp"};
    Child<CombatPanel> ccCombatPanel_CombatPanel{this, "CombatPanel"};
    // Where rewards fly to.
    Child<> ccgold_icoTransform{this, "gold_ico"};
    Child<> ccstrength_icoTransform{this, "strength_ico"};
    Child<> ccCombatbgTransform{this, "Combatbg"};

private:
    struct Counter {
        Child<Text> text;
        Child<> effectParent;
    };

    void OnWake() override;

    void ShowLevel();
    void RefreshCounter(const Counter& counter, int target, bool isSmooth, float delay, float duration);

    bool _isShow = true;

    Child<Image> ccPlayerExp_Image{this, "PlayerExp"};
    Child<Text> ccPlayerLevel_Text{this, "PlayerLevel"};
    Counter _gold{{this, "gold_Number"}, {this, "gold"}};
    Counter _strength{{this, "strength_Number"}, {this, "strength"}};
    Counter _power{{this, "CombatText"}, {this, "Combatbg"}};
};
