#pragma once

#include "screens/match/ResultPanel.h"

// The defeat screen. The strength that it shows is paid only through its advert, and then doubled.
class LosePanel final : public ResultPanel {
public:
    void InitUI();
    void OnAdsClick();
    void ReturnHome();

private:
    void OnReturnClick();
    void OnDoubled();

    bool canReturn = true;
};
