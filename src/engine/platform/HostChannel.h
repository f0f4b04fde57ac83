#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using HostText = std::optional<std::string>;  // UTF-8; empty optional is the host's null
using HostArgument = std::variant<bool, std::int32_t, std::int64_t, float, HostText>;
using HostArguments = std::vector<HostArgument>;

// A static call on a class of the host.
struct HostCall {
    enum class Returns { Nothing, Bool, Text };

    std::string className;  // with dots: "com.example.Bridge"
    std::string method;
    HostArguments arguments;
    Returns returns = Returns::Nothing;
};

// The host's word to a receiver method of the node with this name.
struct HostMessage {
    std::string objectName;
    std::string method;
    std::string text;

    bool operator==(const HostMessage&) const = default;
};

// The way to the app's native part: calls go out by name on the main thread, and messages come back from any thread.
// A call that fails is an engine error, and answers false or null.
class HostChannel {
public:
    virtual ~HostChannel() = default;

    void Call(std::string className, std::string method, HostArguments arguments = {});
    bool CallBool(std::string className, std::string method, HostArguments arguments = {});
    HostText CallText(std::string className, std::string method, HostArguments arguments = {});

    // Queues a message for the next frame. Safe on any thread.
    void Post(HostMessage message);
    // The engine calls this once at the start of each frame. Oldest first.
    virtual std::vector<HostMessage> TakeMessages();

protected:
    // A call reads only the member that it asked for.
    struct Answer {
        bool flag = false;
        HostText text;
    };

    virtual Answer Invoke(const HostCall& call) = 0;

private:
    std::mutex _mutex;
    std::vector<HostMessage> _messages;
};
