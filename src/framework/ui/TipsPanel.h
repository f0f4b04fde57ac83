#pragma once

#include <string>

#include "framework/ui/EffectWidget.h"

// A one-line message that shows for as long as its template's animation says.
class TipsPanel final : public EffectWidget {
public:
    ED_Void onCloseCallback;

    void InitUI(const std::string& tipStr);

private:
    void SuperOnAwake() override;
    void OnAnimationEnd();
};
