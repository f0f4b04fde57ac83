#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

// A list of handlers, called in the order added. It is a value: assigning replaces all handlers, and a handler may
// change or destroy the signal that is firing, which takes effect from the next firing.
template <class... Args>
class Signal {
public:
    using Handler = Callback<void(Args...)>;

    Signal() = default;
    template <class F>
    requires(!std::same_as<F, Signal> && std::constructible_from<Handler, F>) Signal(F handler) {
        *this += Handler(std::move(handler));
    }

    Signal& operator+=(Handler handler) {
        std::erase_if(_handlers, [](const Handler& each) { return !each; });
        if (handler) _handlers.push_back(std::move(handler));
        return *this;
    }

    // Removes the last handler equal to this one.
    Signal& operator-=(const Handler& handler) {
        const auto found = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (found != _handlers.rend()) _handlers.erase(std::next(found).base());
        return *this;
    }

    explicit operator bool() const {
        return std::any_of(_handlers.begin(), _handlers.end(), [](const Handler& each) { return !!each; });
    }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(_handlers)) RunGuarded([&] { handler(args...); });
    }

private:
    std::vector<Handler> _handlers;
};
