#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

class Scene;

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };
/// Which objects a search through descendants looks at.
enum class Search { ActiveOnly, All };

/// While one exists, new components wait. When the outermost ends they are created, in the order added.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

/// A node of a scene: a pose, children, and the components that give it behaviour.
class SceneObject final : public Tracked {
public:
    /// A new object at the root of the scene being built, or else of the active scene.
    static SceneObject& Create(std::string name);
    /// A new last child.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});

    /// Destroys the object, its components and its descendants at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    /// References read as none at once; the memory lasts to the frame's end, so callers may finish.
    void DestroyImmediately();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string DebugName() const override { return name; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// A child starts on its parent's layer.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Whether the object and all its ancestors are switched on.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    // Hierarchy.

    Ref<SceneObject> Parent() const;
    /// None moves the object to the root of its scene.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    SceneObject& Root();
    Scene& OwnScene() const;
    /// Makes the object a root of `scene`, keeping its world pose.
    void MoveToScene(Scene& scene);
    /// Makes the object a root that outlives every scene load.
    void KeepAcrossScenes();

    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    /// The first child of that name; throws if there is none.
    SceneObject& Child(std::string_view childName) const;
    /// A snapshot, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    /// Whether this is `ancestor` or lies anywhere below it.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Calls `visit` for the object and its descendants, parents first, until it returns true. It must
    /// not change the hierarchy.
    template <class Visitor>
    bool Walk(Search search, Visitor&& visit);

    // Pose. Values that are not finite are refused with an error.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return MatrixPosition(LocalToWorld()); }
    Quat Rotation() const;
    /// The scale along the object's own axes in the world, less any shear.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    const Mat4& LocalToWorld() const;
    /// An axis scaled to nothing maps to 0.
    Mat4 WorldToLocal() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Where to draw the object: between its last two physics steps if it, or an ancestor, is simulated.
    Mat4 DrawMatrix() const;
    Vec3 DrawPosition() const { return MatrixPosition(DrawMatrix()); }
    /// For the physics: the world pose that a step moved the object to, and the one it had before.
    /// Nobody is told of the change. Call it for parents before their children.
    void SetSimulatedPose(Vec3 position, Quat rotation, Vec3 previousPosition, Quat previousRotation);

    // Components. Outside a `BuildScope`, a new one on an active object is created inside `Add`.

    template <std::derived_from<Component> T>
    T& Add();
    /// Lets `configure` set the component's fields before it is created.
    template <std::derived_from<Component> T, std::invocable<T&> Configure>
    T& Add(Configure&& configure);
    /// Creates the new component inside the call even while a scene or template is being built, for
    /// what must be whole as soon as it is asked for.
    template <std::derived_from<Component> T>
    T& AddAtOnce();

    /// The first `T` on this object; throws if there is none.
    template <class T>
    T& Get() const;
    template <class T>
    T& GetOrAdd();
    template <class T>
    Ref<T> Find() const;
    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> FindInParents() const;
    /// On this object or a descendant, depth first.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly);
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly);

    /// Calls `notify(listener, component)`, guarded, for each created component, enabled or not, that is
    /// a `Listener`. Returns whether there was one.
    template <class Listener, class Notification>
    bool Notify(Notification&& notify);

private:
    friend class Component;
    friend class Scene;
    friend class Scenes;
    friend class World;

    /// The way back from the simulated pose to the one a step earlier.
    struct StepBack {
        std::int64_t step = -1;
        Vec3 offset;
        Quat turn;
    };

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    /// `dynamic_cast<T*>`, less the climb through the class hierarchy, which compares type names all the way
    /// up whenever the answer is no: searches and hit tests ask most components for what they are not.
    template <class T>
    static T* As(Component* component);
    template <class T>
    [[gnu::noinline]] static void Learn(Component* component);

    /// Where each class of component, by its number, keeps its `T`, if it has one. That follows from the
    /// program alone, so the answers may outlive every engine. No component class has a virtual base, so
    /// the place is the same in every object of a class.
    template <class T>
    struct PlacesOf {
        static inline std::vector<std::ptrdiff_t> byType;
    };
    static constexpr std::ptrdiff_t kNotAsked = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNoT = kNotAsked + 1;

    /// A small number for each class of component.
    static std::uint32_t TypeNumber(const std::type_info& type);

    void Attach(std::unique_ptr<Component> component);
    void CreateAtOnce(Component& component);
    void TellWatchers(const SceneObject& source, Component::Change change);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& newParent, Keep keep);
    void ExpressPoseIn(const SceneObject& newParent);
    void RefreshActive();
    void PoseChanged();
    void InvalidateWorldPose();
    void Announce(Component::Change change);
    void UpdateWorldPose() const;
    bool IsInterpolated() const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = true;
    bool dying = false;
    bool watched = false;

    Scene* scene = nullptr;  ///< Set only on the hidden object that holds a scene's roots.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    StepBack stepBack;
    mutable bool worldPoseStale = true;
    mutable bool worldToLocalStale = true;
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable Mat4 worldToLocal;
};

template <class Visitor>
bool SceneObject::Walk(Search search, Visitor&& visit) {
    if (search == Search::ActiveOnly && !active) return false;
    if (visit(*this)) return true;
    for (const auto& child : children) {
        if (child->Walk(search, visit)) return true;
    }
    return false;
}

template <std::derived_from<Component> T>
T& SceneObject::Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <std::derived_from<Component> T, std::invocable<T&> Configure>
T& SceneObject::Add(Configure&& configure) {
    const BuildScope scope;
    T& added = Add<T>();
    configure(added);
    return added;
}

template <std::derived_from<Component> T>
T& SceneObject::AddAtOnce() {
    T& added = Add<T>();
    CreateAtOnce(added);
    return added;
}

template <class T>
T& SceneObject::Get() const {
    const Ref<T> found = Find<T>();
    if (!found) Fail("\"{}\" has no {}", name, TypeName(typeid(T)));
    return *found;
}

template <class T>
T& SceneObject::GetOrAdd() {
    const Ref<T> found = Find<T>();
    return found ? *found : Add<T>();
}

template <class T>
T* SceneObject::As(Component* component) {
    const std::uint32_t type = component->typeNumber;
    std::vector<std::ptrdiff_t>& places = PlacesOf<T>::byType;
    if (type >= places.size() || places[type] == kNotAsked) [[unlikely]]
        Learn<T>(component);
    const std::ptrdiff_t place = places[type];
    return place == kNoT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + place);
}

template <class T>
void SceneObject::Learn(Component* component) {
    std::vector<std::ptrdiff_t>& places = PlacesOf<T>::byType;
    if (component->typeNumber >= places.size()) places.resize(component->typeNumber + 1, kNotAsked);
    const T* const cast = dynamic_cast<T*>(component);
    places[component->typeNumber] =
        cast ? reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(component)
             : kNoT;
}

template <class T>
Ref<T> SceneObject::Find() const {
    for (const auto& component : components) {
        if (const Ref<T> found = As<T>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> SceneObject::FindInParents() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (const Ref<T> found = object->Find<T>()) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> SceneObject::FindInChildren(Search search) {
    Ref<T> found;
    Walk(search, [&](const SceneObject& object) { return static_cast<bool>(found = object.Find<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllInChildren(Search search) {
    std::vector<Ref<T>> all;
    Walk(search, [&](const SceneObject& object) {
        for (const auto& component : object.components) {
            if (const Ref<T> found = As<T>(component.get())) all.push_back(found);
        }
        return false;
    });
    return all;
}

template <class Listener, class Notification>
bool SceneObject::Notify(Notification&& notify) {
    bool heard = false;
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        auto* listener = component.created && !component.dying ? As<Listener>(&component) : nullptr;
        if (!listener) continue;
        heard = true;
        Guarded(component, [&] { notify(*listener, component); });
    }
    return heard;
}
