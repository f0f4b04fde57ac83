#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// std::monostate is a missing value. An enumeration value is given by its name.
using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
// In the order in which they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Where the engine's own analytics events go. This one drops them.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void CustomEvent(const std::string& /*name*/, const std::optional<AnalyticsParameters>& /*parameters*/) {}
};
