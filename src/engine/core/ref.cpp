/*
 * Gives each tracked object a slot and generation, by which a `Ref` tells whether its target still
 * lives. Retiring moves the generation on, so the slot can be reused without reviving old
 * references.
 */
#include "engine/core/ref.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/error.h"

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

std::size_t Tracked::LiveCount() {
    // Slot 0 is reserved for none and does not count.
    return generations.size() - 1 - freeSlots.size();
}

void Tracked::Retire() {
    // A second call, such as the destructor's after an early one, must not free the slot twice, or
    // two objects would share it.
    if (!id.IsAlive()) return;
    ++generations[id.slot];
    freeSlots.push_back(id.slot);
}

void Tracked::FailOnNone(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // The star. Only the pointer to a class that is merely declared has a type_info.
    Fail("a {} is needed, but it is not set or has been destroyed", name);
}
