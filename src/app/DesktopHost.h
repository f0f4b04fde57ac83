#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/HostChannel.h"

class Node;

// The host on a computer, from which nothing leaves. An advert is a plain card that covers the game for a moment,
// and so is the answer that there is no leaderboard.
class DesktopHost final : public HostChannel {
public:
    // The host keeps its own time, since no frame runs under the card. Call it before each frame.
    void Advance(float realDelta);
    // While true, the game belongs in the background, as it would be on a phone; it is still drawn, card and all.
    bool coversGame() const { return _secondsLeft > 0; }
    bool quitRequested() const { return _quitRequested; }

    std::vector<HostMessage> TakeMessages() override;

private:
    struct Card {
        const char* face;  // the node of the card's template that is shown
        std::vector<HostMessage> before, after;
    };

    Answer Invoke(const HostCall& call) override;
    void QueueAdvert(const HostCall& call);

    std::deque<Card> _cards;  // the first is on screen while the game is covered
    Ref<Node> _shown;
    float _secondsLeft = 0;
    bool _quitRequested = false;
};
