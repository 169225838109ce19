#pragma once

#include <utility>

#include "engine/core/asset.h"
#include "engine/core/event.h"

/// A value through which components that do not know each other talk.
template <class T>
class SharedVariable : public Asset {
public:
    explicit SharedVariable(T initial = T()) : value(std::move(initial)) {}

    Event<const T&> OnChanged;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        if (newValue == value) return;
        value = std::move(newValue);
        OnChanged.Raise(value);
    }

private:
    T value;
};

/// A field that holds either a constant of its own or a shared variable.
template <class T>
class SharedValue {
public:
    SharedValue(T constant = T()) : constant(std::move(constant)) {}
    SharedValue(SharedVariable<T>& variable) : variable(variable) {}

    const T& Value() const { return variable ? variable->Value() : constant; }
    void SetValue(T value) {
        if (variable) {
            variable->SetValue(std::move(value));
        } else {
            constant = std::move(value);
        }
    }

private:
    T constant{};
    Ref<SharedVariable<T>> variable;
};

/// An event that belongs to no scene.
template <class... Args>
class SharedEvent : public Asset, public Event<Args...> {};
