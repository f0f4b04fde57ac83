#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// Names one object for ever: a slot of a table, and how many objects had that slot before.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && sGenerations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline const std::uint32_t* sGenerations = nullptr;
};

// The base of all that a Ref can point at. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return _id; }

private:
    ObjectId _id;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& refType, bool wasSet);

// A reference that may be kept: it tests false once its target is destroyed, and throws if it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : _target(target), _id(target ? target->id() : ObjectId{}) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return _id.IsAlive(); }
    // Null once the target is gone.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }

    T* operator->() const {
        if (!_id.IsAlive()) ThrowDeadRef(typeid(Ref), _target != nullptr);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    ObjectId _id;
};
