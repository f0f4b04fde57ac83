/*
 * Seeds a bracket of eight at random and works out what is left of a tournament's cooldown. Both
 * methods look their row up by configId, so it must name a row of the table before either is
 * called.
 */
#include "tournament/CompetitionData.h"

#include <numeric>

#include "framework/config/Tables.h"
#include "framework/util/BriskUtils.h"
#include "framework/util/DateUtils.h"
#include "game/record/RecordUtil.h"

void CompetitionData::Reset(bool isFirst) {
    const CompetitionTemplate& row = CompetitionTemplate::Dic().at(configId);
    leftCDTime = isFirst ? 0 : row.cdTime;
    if (!isFirst) lastCreateTime = DateUtils::GetCurrentTime();
    _curPhase = MatchPhase::Quarter;

    std::vector<int> places(kPlaces);
    std::iota(places.begin(), places.end(), 0);
    BriskUtils::Reshuffle(places);

    // A row that is short of opponents leaves places empty.
    const auto ids = CommaList(row.enemyIds), levels = CommaList(row.enemyLevels);
    matchPlaceDict.clear();
    // The last shuffled place is held back for the player, so at most seven opponents are seated.
    // Ids and levels pair up by position, and the shorter list sets the limit. A level that does
    // not parse counts as 1.
    for (std::size_t i = 0; i < std::min({places.size() - 1, ids.size(), levels.size()}); ++i) {
        matchPlaceDict[places[i]] = {ids[i], ParseInt(levels[i]).value_or(1)};
    }
    matchPlaceDict[places.back()] = {"player", RecordUtil::playerLevel};
}

void CompetitionData::RefreshLeftCDTime() {
    // Not clamped: a cooldown of 60 seconds, 75 seconds after it began, gives -15, which counts as
    // none.
    leftCDTime = TruncateToInt(CompetitionTemplate::Dic().at(configId).cdTime - DateUtils::TimePassed(lastCreateTime));
}
