#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/util/Singleton.h"

// Something that the singletons advance every frame.
class IAnimatable {
public:
    virtual void AdvanceTime() = 0;

protected:
    ~IAnimatable() = default;
};

// Runs callbacks after a delay, once or in a loop, counted in milliseconds of game time or in advances ("frames").
// A timer is known by its callback: `DoOnce(300, Bind(this, &Piece::Fade), 0.5f)` ends with
// `ClearTimer(Bind(this, &Piece::Fade))`.
class TimerManager final : public Singleton<TimerManager>, public IAnimatable {
public:
    template <class... Args>
    using Handler = Callback<void(Args...)>;
    using Task = Action;

    static inline std::vector<IAnimatable*> timerList;
    static void RemoveTimerMgr(IAnimatable* service);

    // The component given to the last Schedule.
    Ref<Component> behaviour;

    TimerManager();
    ~TimerManager() override;

    template <class... Params, class... Args>
    void DoOnce(int delay, Handler<Params...> method, Args... args) {
        Create(false, false, delay, 0, method, args...);
    }
    template <class... Params, class... Args>
    void DoLoop(int delay, int repeatRate, Handler<Params...> method, Args... args) {
        Create(false, true, delay, repeatRate, method, args...);
    }
    template <class... Params, class... Args>
    void DoFrameOnce(int delay, Handler<Params...> method, Args... args) {
        Create(true, false, delay, 0, method, args...);
    }
    template <class... Params, class... Args>
    void DoFrameLoop(int delay, int repeatRate, Handler<Params...> method, Args... args) {
        Create(true, true, delay, repeatRate, method, args...);
    }

    // Gives the method back; or nothing, having registered nothing, for an empty one or a loop without a positive rate.
    template <class... Params, class... Args>
    Handler<Params...> Create(bool useFrame, bool repeat, int delay, int repeatRate, Handler<Params...> method,
                              Args... args) {
        if (!method || (repeat && repeatRate <= 0)) return nullptr;
        Register({repeatRate, repeat, useFrame, delay + Clock(useFrame), method, [method, args...] {
                      method(args...);
                      return static_cast<bool>(method);
                  }});
        return method;
    }

    // Cancels the first timer with an equal callback.
    template <class... Params>
    void Clear(const Handler<Params...>& method) {
        for (const auto& timer : _handlers) {
            const auto* registered = std::any_cast<Handler<Params...>>(&timer->method);
            if (registered && *registered == method) return Release(*timer);
        }
    }
    template <class... Params>
    void ClearTimer(const Handler<Params...>& method) {
        Clear(method);
    }
    void ClearAllTimer();

    // Runs the task after `delay` seconds of game time, as a routine of the component.
    void Schedule(Component& component, float delay, Task task);

    void AdvanceTime() override;
    // Game time in whole milliseconds.
    std::int64_t CurrentTime() const;

private:
    struct TimerHandler {
        int repeatRate = 0;
        bool repeat = false;
        bool userFrame = false;
        std::int64_t exeTime = 0;
        std::any method;
        std::function<bool()> call;  // with the arguments; false once the method's owner is gone
        std::uint64_t serial = 0;    // tells the timers apart that use this record in turn; 0 in the pool
    };

    std::int64_t Clock(bool useFrame) const { return useFrame ? _currFrame : CurrentTime(); }
    void Register(TimerHandler timer);
    void Release(TimerHandler& timer);
    void Fire(TimerHandler& timer);

    std::vector<std::unique_ptr<TimerHandler>> _handlers, _pool;
    std::int64_t _currFrame = 0;
    std::uint64_t _lastSerial = 0;
};
