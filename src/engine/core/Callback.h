#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

// What makes two callbacks the same: a method and its target, a plain function, or being copies of one lambda.
struct CallbackIdentity {
    const void* target = nullptr;
    std::array<std::uintptr_t, 2> code{};
    ObjectId owner;  // unset when the callback depends on no object

    template <class Pointer>
    static CallbackIdentity OfCode(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof code);
        CallbackIdentity identity;
        std::memcpy(identity.code.data(), &pointer, sizeof pointer);
        return identity;
    }
    static CallbackIdentity Unique() {
        static std::uintptr_t sLast = 0;
        return {.code = {0, ++sLast}};
    }
    bool operator==(const CallbackIdentity&) const = default;
};

template <class Signature>
class Callback;

// A function that can be compared. One made by Bind is empty once its owner is destroyed. Calling an empty one
// does nothing, unless it has to give a result.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(R (*function)(Args...)) : _function(function), _identity(CallbackIdentity::OfCode(function)) {}
    template <class F>
    requires(!std::same_as<F, Callback> && std::is_class_v<F> && std::is_invocable_r_v<R, F&, Args...>)
        Callback(F function)
        : _function(std::move(function)), _identity(CallbackIdentity::Unique()) {}
    Callback(std::function<R(Args...)> function, CallbackIdentity identity)
        : _function(std::move(function)), _identity(identity) {}

    explicit operator bool() const { return _function && (_identity.owner == ObjectId{} || _identity.owner.IsAlive()); }

    R operator()(Args... args) const {
        if (*this) return _function(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) throw std::bad_function_call();
    }

    friend bool operator==(const Callback& a, const Callback& b) { return a._identity == b._identity; }

private:
    std::function<R(Args...)> _function;
    CallbackIdentity _identity;
};

using Action = Callback<void()>;

// A method of `target`. Two of the same method and target compare equal.
template <class T, class Base, class R, class... Args>
Callback<R(Args...)> Bind(T* target, R (Base::*method)(Args...)) {
    Base* base = target;
    auto identity = CallbackIdentity::OfCode(method);
    identity.target = base;
    if constexpr (std::derived_from<T, Object>) identity.owner = target->id();
    return {[base, method](Args... args) { return (base->*method)(std::forward<Args>(args)...); }, identity};
}

// A lambda that uses `owner`, and so must not run after it.
template <class F>
requires std::is_class_v<F>
auto Bind(const Object* owner, F lambda) {
    auto identity = CallbackIdentity::Unique();
    identity.owner = owner->id();
    return [&]<class Signature>(std::function<Signature> function) {
        return Callback<Signature>(std::move(function), identity);
    }(std::function(std::move(lambda)));
}
