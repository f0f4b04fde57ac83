/*
 * Chooses the prize of a shop draw, writes it to the record and carries a paid draw over a
 * restart. Keep stores the prize as one text of kind and id, GrantKept grants it and then clears
 * that text, and GrantUnfinished reads it back, checks it against the tables and hands it to
 * GrantKept. The store has a single key for this, so one draw at most can wait at a time.
 */
#include "screens/home/SkinDraw.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/platform/SaveStore.h"
#include "framework/config/Tables.h"
#include "framework/util/BriskUtils.h"
#include "game/record/ConstValue.h"
#include "game/record/RecordUtil.h"
#include "game/record/Saved.h"
#include "game/startup/GameApplication.h"

namespace {

constexpr const char* kFirstRacketDrawn = "1002";

// "racket:1005" or "head:1003"
constexpr const char* kKeptKey = "drawToGrant";
constexpr const char* kRacket = "racket";
constexpr const char* kHead = "head";

SaveStore& Store() {
    return Engine::Get().store();
}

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
        // The lookup throws for an id that the racket table lacks, so a caller must pass one that
        // is in it.
        const int needParts = RacketSkinTemplate::Dic().at(skinId).needParts;
        if (needParts > 0) RecordUtil::AddRacketPartNum(skinId);
        // With needParts 3, the first two draws only add a part and the third gives the racket.
        // With needParts 0 no part is counted and the racket is given at once.
        if (RecordUtil::GetRacketPartNum(skinId) >= needParts) RecordUtil::GetNewRacketSkin(skinId);
    }

    const int draws = Saved::AddTo(ConstValue::Analysis_TotalDrawTimes, 1);
    if (const Ref<GameApplication> application = GameApplication::Instance()) {
        application->ReportCustomEvent("draw", {{ConstValue::Analysis_TotalDrawTimes, draws}});
    }
}

void SkinDraw::Keep(SkinKind kind, const std::string& skinId) {
    Store().SetString(kKeptKey, fmt::format("{}:{}", kind == SkinKind::Head ? kHead : kRacket, skinId));
}

void SkinDraw::GrantKept(SkinKind kind, const std::string& skinId) {
    Grant(kind, skinId);
    // Comes after the grant, so that there is no moment in which neither the record nor the store
    // holds the prize.
    Store().Remove(kKeptKey);
}

void SkinDraw::GrantUnfinished() {
    const std::string kept = Store().GetString(kKeptKey);
    if (kept.empty()) return;
    const std::vector<std::string> parts = Split(kept, ":");
    // "head:1003" splits into "head" and "1003". The id must still be in its table, since Grant
    // would throw on an unknown racket.
    const bool isHead = parts.size() == 2 && parts[0] == kHead && HeadSkinTemplate::Dic().contains(parts[1]);
    const bool isRacket = parts.size() == 2 && parts[0] == kRacket && RacketSkinTemplate::Dic().contains(parts[1]);
    if (!isHead && !isRacket) return Saved::SetAside(kKeptKey);
    GrantKept(isHead ? SkinKind::Head : SkinKind::Racket, parts[1]);
}
