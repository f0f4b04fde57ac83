/*
 * Hands out stored nodes by name, first in, first out.
 */
#include "framework/util/ObjPool.h"

ObjPool* ObjPool::Instance() {
    static ObjPool instance;
    return &instance;
}

void ObjPool::Add(const std::string& name, Ref<Node> object) {
    pool[name].push_back(object);
}

Ref<Node> ObjPool::TackOut(const std::string& name) {
    // An unknown name gets an empty queue here, so one test covers both cases.
    auto& waiting = pool[name];
    if (waiting.empty()) return nullptr;
    const Ref<Node> oldest = waiting.front();
    waiting.pop_front();
    return oldest;
}
