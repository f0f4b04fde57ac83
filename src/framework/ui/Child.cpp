/*
 * Turns a failed Child lookup into an exception that names the owner's node, the type and the
 * child.
 */
#include "framework/ui/Child.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Strings.h"

void ThrowMissingChild(const Component& owner, const std::string& name, const std::type_info& type) {
    throw std::runtime_error(
        fmt::format("\"{}\" has no {} \"{}\" below it", owner.node().name(), TypeName(type), name));
}
