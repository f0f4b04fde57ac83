#pragma once

#include <string>

#include "framework/util/Singleton.h"

// Keeps the tournaments' entry rule.
class CompetitionManager final : public Singleton<CompetitionManager> {
public:
    // The player needs the tournament's level, and to have completed the one before it in the table.
    bool CheckCompetitionCanEnter(const std::string& competitionId) const;
};
