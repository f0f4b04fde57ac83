#pragma once

#include "framework/ui/EffectWidget.h"

// Covers the change from a match to the home screen. All that it does is in its template, whose animation's event lets
// the return home go on.
class LoadingPanel final : public EffectWidget {};
