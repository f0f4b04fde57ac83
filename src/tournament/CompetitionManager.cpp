/*
 * Decides whether a tournament may be entered, from the player's level and the record of the row
 * before it.
 */
#include "tournament/CompetitionManager.h"

#include "framework/config/Tables.h"
#include "game/record/RecordUtil.h"

bool CompetitionManager::CheckCompetitionCanEnter(const std::string& competitionId) const {
    const auto& rows = CompetitionTemplate::Dic();
    if (RecordUtil::playerLevel < rows.at(competitionId).level) return false;
    const auto row = std::ranges::find(rows, competitionId, &CompetitionTemplate::key);
    // The first row has nothing before it, and std::prev must not step back from begin.
    if (row == rows.begin()) return true;
    // A tournament without a record counts as not completed.
    const auto before = RecordUtil::competitionDataDict.find(std::prev(row)->key);
    return before != RecordUtil::competitionDataDict.end() && before->second.isCompleted;
}
