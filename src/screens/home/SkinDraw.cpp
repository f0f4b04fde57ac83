#include "screens/home/SkinDraw.h"

#include "framework/config/Tables.h"
#include "framework/util/BriskUtils.h"
#include "game/record/ConstValue.h"
#include "game/record/RecordUtil.h"
#include "game/record/Saved.h"
#include "game/startup/GameApplication.h"

namespace {

constexpr const char* kFirstRacketDrawn = "1002";

}  // namespace

std::string SkinDraw::Pick() const {
    const bool isFirstRacket = kind == SkinKind::Racket && RecordUtil::ownRacketSkinIds.size() == 1;
    if (isFirstRacket && RecordUtil::Contains(skinIds, kFirstRacketDrawn)) return kFirstRacketDrawn;
    return BriskUtils::RandomList(skinIds);
}

void SkinDraw::Grant(SkinKind kind, const std::string& skinId) {
    if (kind == SkinKind::Head) {
        RecordUtil::GetNewHeadSkin(skinId);
    } else {
        const int needParts = RacketSkinTemplate::Dic().at(skinId).needParts;
        if (needParts > 0) RecordUtil::AddRacketPartNum(skinId);
        if (RecordUtil::GetRacketPartNum(skinId) >= needParts) RecordUtil::GetNewRacketSkin(skinId);
    }

    const int draws = Saved::AddTo(ConstValue::Analysis_TotalDrawTimes, 1);
    if (const Ref<GameApplication> application = GameApplication::Instance()) {
        application->ReportCustomEvent("draw", {{ConstValue::Analysis_TotalDrawTimes, draws}});
    }
}
