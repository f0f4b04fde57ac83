#pragma once

#include "engine/ui/Text.h"

// Text that stands in the scene, in the x-y plane of its node and readable from -z. Its sizes are world units.
class WorldText final : public Text {
public:
    WorldText() { SetFontSize(1); }
};
