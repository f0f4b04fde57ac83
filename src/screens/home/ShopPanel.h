#pragma once

#include "engine/scene/Component.h"

// The screen behind the home screen's "shop" button, which leads nowhere: it has no behaviour, and nothing makes one.
class ShopPanel final : public Component {};
