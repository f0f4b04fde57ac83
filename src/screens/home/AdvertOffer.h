#pragma once

#include <string>

#include "framework/ui/EffectWidget.h"

// A popup that offers a reward for one advert, and has a "return" button. The advert's result can come after the popup
// has begun to close, or has gone, so the reward is kept apart from what the popup does about it.
class AdvertOffer : public EffectWidget {
protected:
    explicit AdvertOffer(std::string exitState) : _exitState(std::move(exitState)) {}

    // For an advert watched to its end, `grant` always runs; `watched` follows only while the popup is still open.
    void BindButtons(Node& watchButton, const std::string& advertTag, Action grant, Action watched);
    void Close();

    Child<> ccreturn{this, "return"};

private:
    std::string _exitState;
    bool _closing = false;
};
