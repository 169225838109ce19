#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

/// The namespace-qualified name of a type, as it is written in the source.
std::string TypeName(const std::type_info& type);

/// The base of everything that a `Ref` can point to and that can own listeners and tweens.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Retire(); }

    /// How errors name this object.
    virtual std::string DebugName() const { return TypeName(typeid(*this)); }

    static std::size_t LiveCount();

protected:
    /// Turns every reference into none, ahead of the release of the memory.
    void Retire();

private:
    template <class>
    friend class Ref;

    /// A slot's generation moves on when its object retires. Slot 0 is never alive.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsAlive() const { return generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    [[noreturn]] static void FailOnNone(const std::type_info& pointerType);

    static inline std::vector<std::uint32_t> generations{1};
    static inline std::vector<std::uint32_t> freeSlots;
    Id id;
};

/// A handle that reads as none once its target is destroyed. Using one that is none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : target(object) {
        if (object) id = static_cast<const Tracked*>(object)->id;
    }
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : Ref(other.Get()) {}

    T* Get() const { return id.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.IsAlive()) [[unlikely]]
            Tracked::FailOnNone(typeid(T*));
        return *target;
    }

    /// Compares identity, which outlasts the target: a key stays where it is in a map.
    bool operator==(const Ref& other) const { return id == other.id; }
    bool operator==(std::nullptr_t) const { return !*this; }
    std::size_t Hash() const { return id.slot; }

private:
    T* target = nullptr;
    Tracked::Id id;
};

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.Hash(); }
};
