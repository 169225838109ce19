#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

/// The components of one type that are running, in the order in which they were enabled.
template <class T>
class Roster {
public:
    static const std::vector<Ref<T>>& Members() { return Service<Roster>().members; }
    static void Join(T& member) { Service<Roster>().members.push_back(member); }
    static void Leave(T& member) { std::erase(Service<Roster>().members, Ref<T>(member)); }

private:
    std::vector<Ref<T>> members;
};
