/*
 * Places the head that the enemy wore under the prop node, and destroys the panel on its
 * animation's event.
 */
#include "screens/match/HeadSkinRewardPanel.h"

#include "framework/ui/AnimationEventCallback.h"
#include "game/record/TempDataManager.h"
#include "screens/common/Showcase.h"

void HeadSkinRewardPanel::SuperOnStart() {
    node().Get<AnimationEventCallback>()->onAnimationEventCallback += Bind(this, [this] { DirectDestroy(); });
    Showcase::PlaceHead(TempDataManager::enemyUseHeadSkinId, *ccProp);
}
