#pragma once

#include "engine/scene/Component.h"

// When it starts, turns each text at or below its node that is a key of the string table into that key's text.
class LocalizeStringHelper final : public Component {
private:
    void OnStart() override;
};
