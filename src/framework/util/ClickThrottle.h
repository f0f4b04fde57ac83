#pragma once

#include <map>
#include <string>

// Lets a click of each key pass at most once in a given stretch of real time.
class ClickThrottle {
public:
    static constexpr const char* kDefaultKey = "_default_";

    // A click that is refused does not begin the stretch anew.
    bool Pass(const std::string& key, float seconds);

private:
    std::map<std::string, double> _lastPassed;
};
