#pragma once

#include <mutex>

#include "engine/scene/scenes.h"

namespace BrendixCore::Utils {

/// The base of a component `T` of which only one may live; a later one destroys its own object.
template <class T>
class Singleton : public Component {
public:
    bool keepAlive = true;  ///< Whether the instance moves to the root and outlives scene loads.

    /// The registered instance, or else an active one of the open scenes, or else a new one, which has
    /// registered itself by the time this returns, also while a scene is being built.
    static T& Instance() {
        const std::scoped_lock lock(m_Lock);
        if (!m_Instance) m_Instance = Scenes::FindFirst<T>();
        if (!m_Instance)
            m_Instance = SceneObject::Create(TypeName(typeid(T)) + " (Singleton)").AddAtOnce<T>();
        return *m_Instance;
    }

protected:
    void OnCreate() override {
        if (!m_Instance) {
            m_Instance = static_cast<T*>(this);
            if (keepAlive) Object().KeepAcrossScenes();
            OnInstanceCreated();
        } else if (!IsInstance()) {
            Object().Destroy();
        }
    }

    virtual void OnInstanceCreated() {}
    virtual void OnInstanceDestroyed() {}

    void OnDestroy() override {
        if (IsInstance()) OnInstanceDestroyed();
    }

    bool IsInstance() const { return m_Instance.Get() == this; }

private:
    static inline std::recursive_mutex m_Lock;
    static inline Ref<T> m_Instance;
};

}  // namespace BrendixCore::Utils
