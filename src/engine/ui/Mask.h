#pragma once

#include "engine/scene/Component.h"

// What is below its node shows, and catches taps, only inside the node's upright bounds.
class Mask final : public Component {};
