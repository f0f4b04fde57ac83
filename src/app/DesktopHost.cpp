#include "app/DesktopHost.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HostProtocol.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

using namespace HostProtocol;

namespace {

constexpr const char* kCardTemplate = "Prefabs/HostCard";
constexpr float kCardSeconds = 2;

}  // namespace

void DesktopHost::RunFrame(Engine& engine, float realDelta, bool minimised) {
    if (coversGame()) {
        _secondsLeft -= realDelta;
        if (!coversGame()) CloseCard();
    }
    engine.SetBackground(minimised || coversGame());
    engine.Frame(realDelta);
}

void DesktopHost::CloseCard() {
    // It goes at the end of the next frame, having caught the taps that were made on it.
    if (_shown) _shown->Destroy();
    for (HostMessage& message : _cards.front().after) Post(std::move(message));
    _cards.pop_front();
}

// The card comes up in the frame that delivers the show message, so the game has heard of it when it is covered.
std::vector<HostMessage> DesktopHost::TakeMessages() {
    if (!_cards.empty() && !coversGame()) {
        for (HostMessage& message : _cards.front().before) Post(std::move(message));
        _secondsLeft = kCardSeconds;
        RunGuarded([&] {
            _shown = Instantiate(kCardTemplate);
            _shown->FindBelow(_cards.front().face)->SetActive(true);
        });
    }
    return HostChannel::TakeMessages();
}

HostChannel::Answer DesktopHost::Invoke(const HostCall& call) {
    if (AsksForAdvert(call)) return {.flag = true};
    if (call.method == "GetChannel") return {.text = "android_googleplay"};
    if (call.method == "GetUDID") return {.text = "desktop"};

    if (ShowsAdvert(call)) QueueAdvert(call);
    if (call.method == "ShowLeaderboard") _cards.push_back({"NoLeaderboard"});
    if (call.method == "QuitApp") _quitRequested = true;
    return {};
}

void DesktopHost::QueueAdvert(const HostCall& call) {
    Card card{"Advert", {AdvertMessage(call, kAdvertShown)}};
    if (ShowsRewardedAdvert(call)) card.after.push_back(AdvertMessage(call, kAdvertCompleted));
    card.after.push_back(AdvertMessage(call, kAdvertHidden));
    _cards.push_back(std::move(card));
}
