#pragma once

#include "framework/ui/EffectWidget.h"

// The offer to play a lost match on for an advert, and so to win the opponent's head after all. The first of decline,
// time-out and watched advert decides it.
class RebornPanel final : public EffectWidget {
public:
    // One of the two runs, once the panel has closed.
    ED_Void rebornCallback;
    ED_Void cancelCallback;

    void OnRebornBtnClick();
    void OnReturnBtnClick();
    // One step of the count-down. A forced one shows at once and begins a new second.
    void SecondCount(bool forceChange);

private:
    void SuperOnStart() override;
    void OnUpdate() override;

    void ShowAward();
    void BeginCounting();
    void OnPanelClick();
    void ShowCount();
    void Decide(bool revive);

    const int _maxTime = 10;
    float _secondCheckTime = 0;                     // since the last step
    int _countTime = _maxTime;                      // the number on show
    float _allTime = static_cast<float>(_maxTime);  // until the offer runs out
    bool _updateTime = false;
    bool _isDecided = false;

    Child<> ccbtn_Ads{this, "btn_Ads"};
    Child<> ccbtn_No{this, "btn_No"};
    Child<> ccPanel{this, "Panel"};
    Child<> ccaward{this, "award"};
    Child<> ccmodel{this, "model"};
    Child<> ccHeadStand{this, "HeadStand"};
    Child<> cctimeDown{this, "timeDown"};
    Child<> cctx_mask_time{this, "tx_mask_time"};
};
