#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

/// A list of listeners, called in the order in which they were added.
///
/// A listener ends with its owner. While the event is raised, listeners may be added (they hear the next
/// raising), removed or destroyed, and so may the event itself. One that throws is logged, and the rest
/// still run. A listener that has no use for the arguments may leave them out.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// `button.OnClick.Add(panel, [] { ... });`
    template <class Callback>
    void Add(const Tracked& owner, Callback callback) requires(!std::is_member_function_pointer_v<Callback>) {
        Prune();
        auto call = [callback = std::move(callback)]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<Callback&, Args...>) {
                callback(args...);
            } else {
                callback();
            }
        };
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
    }

    /// `finisher.OnPlayerWon.Add(state, &GameStateManager::Win);`, or with arguments of its own:
    /// `starter.StartGameEvent.Add(vehicle, &WheelPlatform::ToggleForces, true);`
    template <std::derived_from<Tracked> Target, class Method, class... Bound>
    void Add(Target& target, Method method,
             Bound... bound) requires std::is_member_function_pointer_v<Method> {
        Add(target, std::bind_front(method, &target, std::move(bound)...));
    }

    /// Removes every listener of `owner`.
    void Remove(const Tracked& owner) {
        for (const auto& listener : listeners) {
            if (listener->owner.Get() == &owner) listener->owner = nullptr;
        }
        Prune();
    }

    void Clear() {
        for (const auto& listener : listeners) listener->owner = nullptr;
        listeners.clear();
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (listener->owner) Guarded(*listener->owner, [&] { listener->call(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> call;
    };

    void Prune() {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};
