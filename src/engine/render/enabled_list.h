#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

/// The running components of one kind, in the order in which they were enabled.
template <class T>
class EnabledList {
public:
    static void Add(T& component) { Service<EnabledList>().components.emplace_back(component); }
    static void Remove(T& component) {
        std::erase_if(Service<EnabledList>().components,
                      [&](const Ref<T>& other) { return !other || other.Get() == &component; });
    }
    static const std::vector<Ref<T>>& All() { return Service<EnabledList>().components; }

private:
    std::vector<Ref<T>> components;
};
