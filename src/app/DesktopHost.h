#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/HostChannel.h"

class Engine;
class Node;

// The host on a computer, from which nothing leaves. An advert is a plain card that covers the game for a moment,
// and so is the answer that there is no leaderboard.
class DesktopHost final : public HostChannel {
public:
    // Runs the engine's frame, unless the game is minimised or under a card. It is then in the background, as it would
    // be on a phone, while the host keeps its own time; the scene, card and all, can still be drawn.
    void RunFrame(Engine& engine, float realDelta, bool minimised);
    bool quitRequested() const { return _quitRequested; }

    std::vector<HostMessage> TakeMessages() override;

private:
    struct Card {
        const char* face;  // the node of the card's template that is shown
        std::vector<HostMessage> before, after;
    };

    Answer Invoke(const HostCall& call) override;
    void QueueAdvert(const HostCall& call);
    bool coversGame() const { return _secondsLeft > 0; }
    void CloseCard();

    std::deque<Card> _cards;  // the first is on screen while the game is covered
    Ref<Node> _shown;
    float _secondsLeft = 0;
    bool _quitRequested = false;
};
