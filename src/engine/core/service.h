#pragma once

#include <functional>
#include <utility>

// A run is the life of one `Engine`: the whole process for the game, one launch for a test. Whatever would
// be global lives here instead, so that every run starts as a new process does.

/// Has `cleanup` called when the run ends, the latest first.
void AtEndOfRun(std::function<void()> cleanup);

/// Ends the run. Called by the engine.
void EndRun();

/// The run's one `T`, made on first use.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// A static value that returns to its initial one when the run ends.
template <class T>
class PerRun {
public:
    PerRun() = default;
    explicit PerRun(T initial) : initial(initial), value(std::move(initial)) {}

    operator const T&() const { return value; }
    const T& Value() const { return value; }

    PerRun& operator=(T newValue) {
        if (!std::exchange(changed, true)) AtEndOfRun([this] { Reset(); });
        value = std::move(newValue);
        return *this;
    }

private:
    void Reset() {
        value = initial;
        changed = false;
    }

    T initial{};
    T value{};
    bool changed = false;
};
