#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "framework/util/Singleton.h"

using EventArguments = std::vector<std::any>;
using EventMgr = Callback<void(const EventArguments&)>;

struct ListenerType {
    static constexpr const char* EnemyHit = "EnemyHit";
    static constexpr const char* PlayerHit = "PlayerHit";
};

// A registry of named events, with one handler to a name.
class IEventMgr {
public:
    // A name that is taken keeps its handler.
    virtual void Register(const std::string& key, EventMgr eventMgr) = 0;
    virtual void UnRegister(const std::string& key) = 0;
    virtual void ClearAll() = 0;
    virtual bool IsRegisterName(const std::string& key) const = 0;
    virtual bool IsRegisterFunc(const EventMgr& eventMgr) const = 0;
    virtual void Trigger(const std::string& key, const EventArguments& param) = 0;

protected:
    ~IEventMgr() = default;
};

// The app's one event registry.
class ListenerManager final : public Singleton<ListenerManager>, public IEventMgr {
public:
    bool IsPause = false;  // Trigger does nothing meanwhile

    void Register(const std::string& key, EventMgr eventMgr) override;
    void UnRegister(const std::string& key) override;
    void ClearAll() override { EventListerDict.clear(); }
    bool IsRegisterName(const std::string& key) const override;
    bool IsRegisterFunc(const EventMgr& eventMgr) const override;
    void Trigger(const std::string& key, const EventArguments& param) override;

private:
    std::map<std::string, EventMgr> EventListerDict;
};
