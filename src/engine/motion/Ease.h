#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/ValueFormat.h"

// How a change is spread over its time. "In" shapes the start and "Out" the end.
// clang-format off
enum class Ease {
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Linear,
    Step,  // nothing until the end
};
// clang-format on

// Exactly 0 up to time 0 and 1 from time 1 on; back and elastic eases leave that range in between.
float Eased(Ease ease, float time);

// Assets write the enumerator with a small first letter: "outBack".
std::optional<Ease> FindEase(std::string_view name);
DECLARE_VALUE_FORMAT(Ease);
