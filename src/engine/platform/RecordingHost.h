#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HostChannel.h"

enum class AdvertMode {
    Watch,   // ready; then shown, completed (if rewarded) and hidden, one message a frame
    Cancel,  // ready; then shown, failed and hidden
    None,    // not ready
    Manual,  // ready, and silent
};

// The host of tests and tools. It notes every call, and plays the adverts' messages back.
class RecordingHost final : public HostChannel {
public:
    AdvertMode adverts = AdvertMode::Watch;
    // The results of the other calls, by method. One that is not listed answers false or null.
    std::map<std::string, bool> boolAnswers = {{"IsLeaderboardSupported", true}};
    std::map<std::string, HostText> textAnswers = {{"GetChannel", "android_googleplay"}, {"GetUDID", "recording"}};
    std::function<void(const HostCall&)> onCall;

    const std::vector<HostCall>& calls() const { return _calls; }
    // The arguments of each call of one method, oldest first.
    std::vector<HostArguments> CallsOf(std::string_view method) const;
    void ForgetCalls() { _calls.clear(); }

    // Queues a message to the application object for the next frame.
    void Send(std::string method, std::string text = {});
    std::vector<HostMessage> TakeMessages() override;

private:
    Answer Invoke(const HostCall& call) override;
    void PlayAdvert(const HostCall& call);

    std::vector<HostCall> _calls;
    std::deque<HostMessage> _advertMessages;
};
