#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/scene/scene_object.h"

/// Where an instance goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
    Keep keep = Keep::LocalPose;   ///< Whether the template's own pose is local or in the world.
};

/// Makes an object, has `build` fill it, places it, and only then lets its components be created.
SceneObject& BuildObject(const std::string& name, const std::function<void(SceneObject&)>& build,
                         const Placement& placement = {});

/// A recipe for an object tree with a `T` on its root. An empty one throws when used.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    /// `build` fills the root it is given and, unless `T` is the object itself, returns the root's `T`.
    template <class Build>
    Template(std::string name, Build build) requires std::is_same_v<T, SceneObject> ||
        std::is_convertible_v<std::invoke_result_t<Build, SceneObject&>, T&> : name(std::move(name)),
                                                                               build(std::move(build)) {}
    template <class Other>
    Template(
        const Template<Other>& other) requires std::is_same_v<T, SceneObject> || std::derived_from<Other, T>
        : name(other.name), build(other.build) {}

    explicit operator bool() const { return static_cast<bool>(build); }
    const std::string& Name() const { return name; }

    T& Instantiate(const Placement& placement = {}) const {
        Require(build, "a template is needed, but it is not set");
        SceneObject& root = BuildObject(name, build, placement);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }

private:
    template <class>
    friend class Template;

    std::string name;
    std::function<void(SceneObject&)> build;
};
