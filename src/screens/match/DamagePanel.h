#pragma once

#include "framework/ui/EffectWidget.h"

class Text;
class UGUIHUD;

// The number that jumps off a figure that is hurt.
class DamagePanel final : public EffectWidget {
public:
    // `isPlayer` is the side that is hurt.
    void ShowDamage(int damage, bool isPlayer);

private:
    void SuperOnAwake() override;
    void SuperOnStart() override { SetBlocksRaycasts(false); }
    Routine FollowThenJump(Ref<Node> figure);

    Ref<Text> _dmgText;
    Ref<UGUIHUD> _UGUIHUD;
};
