#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

// What singletons of every type share: each of them advances the timer services once a frame.
class SingletonBase : public Component {
private:
    void OnUpdate() final;
};

// The base of a component of which there is one: the scene's, or else one made at the first asking, which outlives
// the scene.
template <class T>
class Singleton : public SingletonBase {
public:
    // Set for good once a component of this type has been destroyed, so that nothing makes a new one on the way out.
    static inline bool applicationIsQuitting = false;

    static Ref<T> Instance() {
        if (applicationIsQuitting) return nullptr;
        if (!_instance) _instance = FindOrCreate();
        return _instance;
    }

private:
    static Ref<T> FindOrCreate() {
        const auto found = Scene::Get().FindAll<T>();
        if (!found.empty()) return found.front();
        Node& holder = Scene::Get().Create("(singleton) " + TypeName(typeid(T)));
        holder.KeepAcrossScenes();
        return holder.Add<T>();
    }

    void OnDestroy() final { applicationIsQuitting = true; }

    static inline Ref<T> _instance;
};
