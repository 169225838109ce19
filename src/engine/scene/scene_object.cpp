/*
 * Keeps the object tree, in which each parent owns its children and a scene's hidden holder is at
 * the top. Moves and destruction both go through Detach, which hands over a whole subtree. Active
 * state is cached per object; RefreshActive recomputes it and then passes the affected components
 * to World. Changes of pose, parent or layer reach components through TellWatchers.
 */
#include "engine/scene/scene_object.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/service.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

SceneObject& SceneObject::Create(std::string name) {
    return Scenes::Receiving().AddObject(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position) {
    Require(!dying, "\"{}\" is being destroyed and takes no children", name);
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    child.active = active;
    child.SetLocalPosition(position);
    return child;
}

void SceneObject::Destroy() {
    Service<World>().doomedObjects.push_back({this});
}

void SceneObject::DestroyAfter(float gameSeconds) {
    Service<World>().doomedObjects.push_back({this, Time::Now() + gameSeconds});
}

void SceneObject::DestroyImmediately() {
    // Also ends calls made on a descendant while the destruction below is under way.
    if (dying) return;

    // Dying objects take no new children, parents or components, so the two lists stay true.
    std::vector<SceneObject*> objects;
    std::vector<Component*> doomed;
    Walk(Search::All, [&](SceneObject& object) {
        object.dying = true;
        objects.push_back(&object);
        for (const auto& component : object.components) doomed.push_back(component.get());
        return false;
    });

    // Each phase covers the whole subtree before the next one begins.
    for (Component* component : doomed) component->BeginDestruction();
    for (Component* component : doomed) component->FinishDestruction();
    for (Component* component : doomed) component->Retire();
    for (SceneObject* object : objects) {
        object->active = false;
        object->Retire();
    }
    Service<World>().graveyard.push_back(Detach());
}

void SceneObject::SetLayer(int value) {
    Require(value >= 0 && value < LayerMask::kLayerCount, "there is no layer {}", value);
    // Setting the layer it already has tells nobody, and children keep theirs.
    if (std::exchange(layer, value) != value) TellWatchers(*this, Component::Change::Layer);
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive();
}

void SceneObject::RefreshActive() {
    // The dying test comes first because a destroyed object may have no parent left to read.
    if (dying || active == (activeSelf && parent->active)) return;

    std::vector<Ref<Component>> affected;
    Walk(Search::All, [&](SceneObject& object) {
        // The walk visits parents first, so parent->active is already the new value. A child that
        // is switched off itself stays inactive either way, and its components are not gathered.
        const bool nowActive = object.activeSelf && object.parent->active;
        if (std::exchange(object.active, nowActive) != nowActive) {
            for (const auto& component : object.components) affected.emplace_back(*component);
        }
        return false;
    });
    World::Refresh(affected);
}

Ref<SceneObject> SceneObject::Parent() const {
    // A root's parent is the scene's holder, which callers see as none.
    return parent && !parent->scene ? parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    MoveUnder(newParent ? *newParent : *OwnScene().holder, keep);
}

SceneObject& SceneObject::Root() {
    return Parent() ? parent->Root() : *this;
}

Scene& SceneObject::OwnScene() const {
    // The climb normally ends at the holder. From a destroyed subtree it ends at the detached top,
    // which has neither pointer, and throws.
    Require(scene || parent, "\"{}\" has been destroyed", name);
    return scene ? *scene : parent->OwnScene();
}

void SceneObject::MoveToScene(Scene& newScene) {
    MoveUnder(*newScene.holder, Keep::WorldPose);
}

void SceneObject::KeepAcrossScenes() {
    MoveToScene(Scenes::Kept());
}

void SceneObject::MoveUnder(SceneObject& newParent, Keep keep) {
    // Moving under the present parent does nothing, so the place among the siblings stays.
    if (dying || &newParent == parent) return;
    Require(!newParent.dying, "\"{}\" is being destroyed and takes no children", newParent.name);
    Require(!newParent.IsWithin(*this), "\"{}\" cannot become its own descendant", name);

    // The pose must be converted while the old parent is still in place.
    if (keep == Keep::WorldPose) ExpressPoseIn(newParent);
    newParent.children.push_back(Detach());
    parent = &newParent;
    InvalidateWorldPose();
    Announce(Component::Change::Parent);
    RefreshActive();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent. The caller receives the owning pointer, so dropping the result would destroy
    // the whole subtree.
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

SceneObject& SceneObject::Child(std::string_view childName) const {
    const auto child = std::ranges::find(children, childName, &SceneObject::name);
    Require(child != children.end(), "\"{}\" has no child \"{}\"", name, childName);
    return **child;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Require(!dying, "\"{}\" is being destroyed and takes no components", name);
    // Holds creation back until the component is in the list, even when no outer scope is open.
    const BuildScope scope;
    Component& added = *component;
    added.object = this;
    added.typeNumber = TypeNumber(typeid(added));
    Service<World>().beingBuilt.emplace_back(added);
    components.push_back(std::move(component));
}

void SceneObject::CreateAtOnce(Component& component) {
    World& world = Service<World>();
    // Taken off the waiting list, so that the end of a scope does not find it there again.
    std::erase_if(world.beingBuilt,
                  [&](const Ref<Component>& waiting) { return waiting.Get() == &component; });
    component.built = true;
    World::Refresh({Ref<Component>(component)});
}

std::uint32_t SceneObject::TypeNumber(const std::type_info& type) {
    // Like the classes, the numbers are the program's, not a run's.
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    // The size is read before the insertion, so the first class gets 0 and the next 1; a known
    // class keeps its number.
    return numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size())).first->second;
}

void SceneObject::Announce(Component::Change change) {
    Walk(Search::All, [&](SceneObject& object) {
        // Descendants hear of it too, with this object as the source.
        object.TellWatchers(*this, change);
        return false;
    });
}

void SceneObject::TellWatchers(const SceneObject& source, Component::Change change) {
    if (!watched) return;
    for (const auto& component : components) {
        if (component->created && !component->dying) component->OnPlacementChanged(source, change);
    }
}
