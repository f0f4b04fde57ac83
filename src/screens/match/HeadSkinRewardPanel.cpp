#include "screens/match/HeadSkinRewardPanel.h"

#include "framework/config/Tables.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/util/VexaUtils.h"
#include "game/record/TempDataManager.h"

void HeadSkinRewardPanel::SuperOnStart() {
    node().Get<AnimationEventCallback>()->onAnimationEventCallback += Bind(this, [this] { DirectDestroy(); });

    const std::string& model = HeadSkinTemplate::Dic().at(TempDataManager::enemyUseHeadSkinId).model;
    Node& head = *VexaUtils::Instantiate("Entities/Prefabs/head/" + model, ccProp);
    head.SetLayer(Layer::UI);
    for (Node* part : head.children()) part->SetLayer(Layer::UI);
}
