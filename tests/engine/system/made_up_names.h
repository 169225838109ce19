#pragma once

#include <chrono>
#include <string>
#include <vector>

/// The process's look-ups of names under ".test" are answered here, from what a `MadeUpNames` was told, and
/// never reach the network; every other name goes to the system's resolver as usual. A name that nobody
/// made up is not found.
struct MadeUpNames {
    MadeUpNames();
    MadeUpNames(const MadeUpNames&) = delete;
    MadeUpNames& operator=(const MadeUpNames&) = delete;
    /// Forgets the names, lets the look-ups that hang go, and waits until they have.
    ~MadeUpNames();

    /// `name` stands for `addresses` ("127.0.0.2", "::1", ...), in this order.
    void Add(const std::string& name, const std::vector<std::string>& addresses);
    /// A look-up of `name` takes `delay` before it answers.
    void Delay(const std::string& name, std::chrono::milliseconds delay);
    /// A look-up of `name` does not return until `Release`, or the end of this.
    void Hang(const std::string& name);
    /// Lets every look-up that hangs go, and waits until they have returned: they find nothing.
    void Release();
    /// How many look-ups are hanging now.
    int Hanging() const;
    /// How many look-ups of `name` have begun.
    int LookUps(const std::string& name) const;
};
