/*
 * Wraps the three kinds of call in a HostCall that names the wanted result, and passes it to the
 * subclass's Invoke on the calling thread. The message queue is separate, and guarded by the
 * mutex.
 */
#include "engine/platform/HostChannel.h"

#include <utility>

void HostChannel::Call(std::string className, std::string method, HostArguments arguments) {
    Invoke({std::move(className), std::move(method), std::move(arguments), HostCall::Returns::Nothing});
}

bool HostChannel::CallBool(std::string className, std::string method, HostArguments arguments) {
    return Invoke({std::move(className), std::move(method), std::move(arguments), HostCall::Returns::Bool}).flag;
}

HostText HostChannel::CallText(std::string className, std::string method, HostArguments arguments) {
    return Invoke({std::move(className), std::move(method), std::move(arguments), HostCall::Returns::Text}).text;
}

void HostChannel::Post(HostMessage message) {
    const std::lock_guard lock(_mutex);
    _messages.push_back(std::move(message));
}

std::vector<HostMessage> HostChannel::TakeMessages() {
    const std::lock_guard lock(_mutex);
    // Taking and emptying are one step under the lock, so no message is lost or delivered twice.
    return std::exchange(_messages, {});
}
