#pragma once

#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "tournament/MatchPlayerData.h"

enum class MatchPhase { Quarter, Semi, Final, Champion };

// The record of one tournament. Its id, cooldown and completion are stored; the rest is made anew at each start.
class CompetitionData {
public:
    static constexpr int kPlaces = 8;

    // Seeds the bracket. Unless the record is new, this also starts the cooldown.
    void Reset(bool isFirst);
    void RefreshLeftCDTime();
    MatchPhase curPhase() const { return _curPhase; }

    std::string configId;
    std::map<int, MatchPlayerData> matchPlaceDict;
    int leftCDTime = 0;  // seconds; 0 or less is none
    DateTime lastCreateTime;
    bool isCompleted = false;

private:
    MatchPhase _curPhase = MatchPhase::Quarter;
};
