#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

// Puts a value that was parsed earlier into an object. `scope` is the root of the template that gave the value,
// where references to nodes are looked up.
using Assignment = std::function<void(Object& target, Node* scope)>;

// A value of a node, a component or a data asset that assets set by name.
struct Property {
    std::function<Assignment(std::string_view text)> Prepare;
    // Only on floats, vectors and colours, which a clip can blend.
    std::function<Vec4(std::string_view text)> ParseNumbers;
    std::function<void(Object& target, Vec4 numbers)> SetNumbers;
};

// What assets and messages may ask of one class.
struct TypeInfo {
    std::string name;
    const std::type_info* cppType = nullptr;
    std::function<std::unique_ptr<Component>()> Create;  // only for a component that templates can hold
    std::map<std::string, Property, std::less<>> properties;
    std::map<std::string, std::function<void(Object&, const std::string& text)>, std::less<>> receivers;
    std::function<Assignment(const Element&)> PrepareContent;

    // Throws when there is none.
    const Property& GetProperty(std::string_view property) const;
    // The first component of exactly this class on the node.
    Component* FindOn(const Node& node) const;
};

// The node that a reference in a template names: looked for below `from`, then below `scope`. Throws when neither
// has it.
Node& ResolveNodePath(std::string_view path, Object& from, Node* scope);

// Handed to a class's `Describe`, to list its properties and receivers.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // Takes over all that the base class describes.
    template <class Base>
    void Extends() {
        static_assert(std::is_base_of_v<Base, T>);
        TypeBuilder<Base> base(_info);
        Base::Describe(base);
    }

    // A data member of any type with a ValueFormat; or a Ref, or a vector of them, written as node paths.
    template <class V, class Owner>
    void Field(std::string name, V Owner::*field) {
        Setter<V>(std::move(name), [field](T& target, const V& value) { target.*field = value; });
    }
    template <class V, class Owner>
    void Setter(std::string name, void (Owner::*set)(V)) {
        Setter<std::remove_cvref_t<V>>(std::move(name), std::function<void(T&, const std::remove_cvref_t<V>&)>(set));
    }
    template <class V>
    void Setter(std::string name, std::function<void(T&, const std::type_identity_t<V>&)> set) {
        Property& property = _info.properties[std::move(name)] = {};
        property.Prepare = [set](std::string_view text) -> Assignment {
            return [set, read = Reader(text, static_cast<V*>(nullptr))](Object& target, Node* scope) {
                set(static_cast<T&>(target), read(target, scope));
            };
        };
        if constexpr (requires(V value) { ToNumbers(value); }) {
            property.ParseNumbers = [](std::string_view text) { return ToNumbers(ValueFormat<V>::Parse(text)); };
            property.SetNumbers = [set](Object& target, Vec4 numbers) {
                set(static_cast<T&>(target), FromNumbers<V>(numbers));
            };
        }
    }

    // An enumeration, as a data member or a setter; `names` lists the enumerators in order, from 0.
    template <class E, class Owner>
    requires std::is_enum_v<E>
    void Choice(std::string name, E Owner::*field, std::vector<std::string_view> names) {
        AddChoice(std::move(name), std::move(names), [field](T& target, int i) { target.*field = static_cast<E>(i); });
    }
    template <class E, class Owner>
    void Choice(std::string name, void (Owner::*set)(E), std::vector<std::string_view> names) {
        AddChoice(std::move(name), std::move(names), [set](T& target, int i) { (target.*set)(static_cast<E>(i)); });
    }

    // The elements inside the component's own. `parse(const Element&)` runs once for the template; what it returns
    // is given to `apply` (a method, or a function of the component and that value) for each copy.
    template <class Parse, class Apply>
    void Content(Parse parse, Apply apply) {
        _info.PrepareContent = [parse, apply](const Element& element) -> Assignment {
            return [apply, data = parse(element)](Object& target, Node*) {
                std::invoke(apply, static_cast<T&>(target), data);
            };
        };
    }

    // A method that messages and animation events call by name, with one text or with nothing.
    template <class Method>
    void Receiver(std::string name, Method method) {
        _info.receivers[std::move(name)] = [method](Object& target, const std::string& text) {
            if constexpr (std::is_invocable_v<Method, T&>) {
                std::invoke(method, static_cast<T&>(target));
            } else {
                std::invoke(method, static_cast<T&>(target), text);
            }
        };
    }

private:
    void AddChoice(std::string name, std::vector<std::string_view> names, std::function<void(T&, int)> set) {
        _info.properties[std::move(name)] = {[names, set](std::string_view text) -> Assignment {
            return [set, i = ParseChoice(text, names)](Object& target, Node*) { set(static_cast<T&>(target), i); };
        }};
    }

    // Each gives a function that yields the value for one copy; the pointer only chooses the overload.
    template <class V>
    static auto Reader(std::string_view text, V*) {
        return [value = ValueFormat<V>::Parse(text)](Object&, Node*) -> const V& { return value; };
    }
    template <class Target>
    static auto Reader(std::string_view text, Ref<Target>*) {
        return [path = std::string(text)](Object& from, Node* scope) { return Resolve<Target>(path, from, scope); };
    }
    template <class Target>
    static auto Reader(std::string_view text, std::vector<Ref<Target>>*) {
        return [paths = ValueFormat<std::vector<std::string>>::Parse(text)](Object& from, Node* scope) {
            std::vector<Ref<Target>> targets;
            for (const std::string& path : paths) targets.push_back(Resolve<Target>(path, from, scope));
            return targets;
        };
    }
    template <class Target>
    static Ref<Target> Resolve(const std::string& path, Object& from, Node* scope) {
        if (path.empty()) return nullptr;
        Node& node = ResolveNodePath(path, from, scope);
        if constexpr (std::is_same_v<Target, Node>) {
            return node;
        } else {
            if (const Ref<Target> component = node.Get<Target>()) return component;
            throw std::runtime_error("node \"" + path + "\" has no " + TypeName(typeid(Target)));
        }
    }

    static Vec4 ToNumbers(std::same_as<float> auto value) { return {value, 0, 0, 0}; }
    static Vec4 ToNumbers(std::same_as<Vec2> auto value) { return {value, 0, 0}; }
    static Vec4 ToNumbers(std::same_as<Vec3> auto value) { return {value, 0}; }
    static Vec4 ToNumbers(std::same_as<Vec4> auto value) { return value; }
    static Vec4 ToNumbers(std::same_as<Color> auto value) { return value.ToVec4(); }
    template <class V>
    static V FromNumbers(Vec4 numbers) {
        if constexpr (std::is_same_v<V, float>) {
            return numbers.x;
        } else if constexpr (std::is_same_v<V, Color>) {
            return Color::From(numbers);
        } else {
            return V(numbers);
        }
    }

    TypeInfo& _info;
};

// The classes that assets can name, each under its name in the source.
class Registry {
public:
    template <class... Types>
    static void Add() {
        (AddOne<Types>(), ...);
    }

    // Both give null for a class that was not added.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);

    // Sets one property of an object whose class was added. Throws on an unknown name or a bad value.
    static void Set(Object& target, std::string_view property, std::string_view text);
    // Fills a data asset from the attributes of the root element of the XML asset at `path`.
    static void Fill(Object& target, std::string_view path);

private:
    template <class T>
    static void AddOne() {
        TypeInfo& info = Declare(typeid(T));
        TypeBuilder<T> builder(info);
        if constexpr (std::is_base_of_v<Component, T>) {
            builder.Setter("enabled", &Component::SetEnabled);
            if constexpr (std::is_default_constructible_v<T>) info.Create = [] { return std::make_unique<T>(); };
        }
        DescribeWith(builder);
    }

    // A class without a `Describe` of its own takes the one that it inherits, if any.
    template <class T>
    static void DescribeWith(TypeBuilder<T>& builder) {
        if constexpr (requires { &T::Describe; }) {
            [&]<class Owner>(void (*)(TypeBuilder<Owner>&)) { builder.template Extends<Owner>(); }(&T::Describe);
        }
    }

    static TypeInfo& Declare(const std::type_info& type);
};
