/*
 * Keeps one handler per event name in a map, and Trigger runs it directly, before returning to its
 * caller. Events triggered during a pause are dropped, not queued.
 */
#include "framework/util/ListenerManager.h"

#include <algorithm>

#include "engine/core/Log.h"

void ListenerManager::Register(const std::string& key, EventMgr eventMgr) {
    // `try_emplace` leaves an existing entry alone, so replacing a handler takes an UnRegister
    // first.
    if (!EventListerDict.try_emplace(key, std::move(eventMgr)).second) Log::Error("Key:{}已存在!", key);
}

void ListenerManager::UnRegister(const std::string& key) {
    if (EventListerDict.erase(key) > 0) Log::Info("移除事件:{}", key);
}

bool ListenerManager::IsRegisterName(const std::string& key) const {
    const bool found = EventListerDict.contains(key);
    found ? Log::Info("事件:{}已注册!", key) : Log::Error("事件:{}未注册!", key);
    return found;
}

bool ListenerManager::IsRegisterFunc(const EventMgr& eventMgr) const {
    const bool found =
        std::ranges::any_of(EventListerDict, [&](const auto& entry) { return entry.second == eventMgr; });
    found ? Log::Info("事件已注册!") : Log::Error("事件未注册!");
    return found;
}

void ListenerManager::Trigger(const std::string& key, const EventArguments& param) {
    if (IsPause || !EventListerDict.contains(key)) return;
    // A copy, since the handler may unregister itself.
    const EventMgr handler = EventListerDict.at(key);
    handler(param);
}
