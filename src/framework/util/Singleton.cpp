#include "framework/util/Singleton.h"

#include "framework/util/TimerManager.h"

void SingletonBase::OnUpdate() {
    // By index: a timer's callback may add a service or remove one.
    const auto& services = TimerManager::timerList;
    for (std::size_t i = 0; i < services.size(); ++i) services[i]->AdvanceTime();
}
