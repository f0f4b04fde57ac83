#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/Node.h"

// Queues of nodes put by for reuse, by name. It neither creates, activates nor destroys them.
class ObjPool {
public:
    static ObjPool* Instance();

    void Add(const std::string& name, Ref<Node> object);
    // The one that has waited longest, even when it was destroyed meanwhile; nothing when none waits.
    Ref<Node> TackOut(const std::string& name);

private:
    std::map<std::string, std::deque<Ref<Node>>> pool;
};
