/*
 * Ties a popup's advert button and return button to one closing flag, which also stops further
 * advert requests once the exit has begun.
 */
#include "screens/home/AdvertOffer.h"

#include <utility>

#include "engine/motion/Animator.h"
#include "framework/ui/CustomButton.h"
#include "game/GameHelper.h"

void AdvertOffer::BindButtons(Node& watchButton, const std::string& advertTag, Action grant, Action watched) {
    const Action onResult = [offer = Ref<AdvertOffer>(this), grant, watched] {
        grant();
        if (offer && !offer->_closing) watched();
    };
    const auto onWatchClick = [this, onResult, advertTag] {
        if (!_closing) GameHelper::ShowRewardAD(onResult, advertTag);
    };
    CustomButton::On(watchButton, Bind(this, onWatchClick));
    CustomButton::On(*ccreturn, Bind(this, &AdvertOffer::Close));
}

void AdvertOffer::Close() {
    // The exchange lets the first call through and turns later ones away, so the exit animation
    // starts once.
    if (!std::exchange(_closing, true)) PlayOutAndDestroy(*node().Get<Animator>(), _exitState);
}
