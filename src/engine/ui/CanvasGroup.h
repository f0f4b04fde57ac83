#pragma once

#include "engine/scene/Component.h"

// Fades its node and all below it, and can let taps pass through them.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float opacity() const { return _opacity; }
    void SetOpacity(float opacity);
    // An invisible group still catches taps.
    bool catchesTaps() const { return _catchesTaps; }
    void SetCatchesTaps(bool catches) { _catchesTaps = catches; }

private:
    float _opacity = 1;
    bool _catchesTaps = true;
};
