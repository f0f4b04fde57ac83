#pragma once

// The save's keys of the three analytics counters.
struct ConstValue {
    static constexpr const char* Analysis_NumberOfGames = "NumberOfGames";
    static constexpr const char* Analysis_TotalGameTime = "TotalGameTime";
    static constexpr const char* Analysis_TotalDrawTimes = "TotalDrawTimes";
};
