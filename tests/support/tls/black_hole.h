#pragma once

#include <string>
#include <vector>

/// A port on loopback that neither takes a connection nor refuses one: its queue is full, so the machine
/// drops what knocks, as it would go at an address whose route is broken.
class BlackHole {
public:
    /// Throws if the port is taken on `address`.
    BlackHole(const std::string& address, int port);
    BlackHole(const BlackHole&) = delete;
    BlackHole& operator=(const BlackHole&) = delete;
    ~BlackHole();

private:
    int listener;
    std::vector<int> queued;  ///< The connections that fill the queue.
};
