/*
 * Stands in for the native host: Invoke notes a call and answers it from the settings, and a call
 * that shows an advert can also fill a queue of its own. TakeMessages moves one message a frame
 * from that queue to the shared one, so an advert's events arrive in successive frames.
 */
#include "engine/platform/RecordingHost.h"

#include "engine/platform/HostProtocol.h"

using namespace HostProtocol;

std::vector<HostArguments> RecordingHost::CallsOf(std::string_view method) const {
    std::vector<HostArguments> arguments;
    for (const HostCall& call : _calls) {
        if (call.method == method) arguments.push_back(call.arguments);
    }
    return arguments;
}

void RecordingHost::Send(std::string method, std::string text) {
    Post({kApplicationObject, std::move(method), std::move(text)});
}

std::vector<HostMessage> RecordingHost::TakeMessages() {
    if (!_advertMessages.empty()) {
        Post(std::move(_advertMessages.front()));
        _advertMessages.pop_front();
    }
    return HostChannel::TakeMessages();
}

HostChannel::Answer RecordingHost::Invoke(const HostCall& call) {
    _calls.push_back(call);
    // The hook runs before the settings are read, so it can still change the answer to this very
    // call.
    if (onCall) onCall(call);
    if (AsksForAdvert(call)) return {.flag = adverts != AdvertMode::None};
    if (ShowsAdvert(call)) PlayAdvert(call);

    Answer answer;
    if (boolAnswers.contains(call.method)) answer.flag = boolAnswers.at(call.method);
    if (textAnswers.contains(call.method)) answer.text = textAnswers.at(call.method);
    return answer;
}

void RecordingHost::PlayAdvert(const HostCall& call) {
    if (adverts != AdvertMode::Watch && adverts != AdvertMode::Cancel) return;
    // A watched rewarded advert queues shown, completed and hidden, and so takes three frames; a
    // watched plain one leaves out completed and takes two.
    _advertMessages.push_back(AdvertMessage(call, kAdvertShown));
    if (adverts == AdvertMode::Cancel) {
        _advertMessages.push_back(AdvertMessage(call, kAdvertFailed));
    } else if (ShowsRewardedAdvert(call)) {
        _advertMessages.push_back(AdvertMessage(call, kAdvertCompleted));
    }
    _advertMessages.push_back(AdvertMessage(call, kAdvertHidden));
}
