#pragma once

#include "engine/scene/Component.h"

// Sits beside a body's animator, and passes the events of its clips up to the role.
class RoleAnimControl final : public Component {
public:
    static void Describe(TypeBuilder<RoleAnimControl>& type);
};
