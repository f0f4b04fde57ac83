/*
 * Teaches fmt to print vectors with one decimal.
 */
#pragma once

#include <fmt/core.h>

#include "engine/core/Math.h"

// Lets the log print a vector: (1.0, 2.5, -3.0).
template <>
struct fmt::formatter<Vec3> {
    // Takes no format options: fmt needs the closing brace right here.
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const Vec3& v, format_context& context) const {
        return fmt::format_to(context.out(), "({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
    }
};
