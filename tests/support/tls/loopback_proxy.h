#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A proxy on loopback that serves one client at a time, on a thread of its own, and remembers what each was
/// asked for.
class LoopbackProxy {
public:
    /// Serves one client: reads what it asks for, tells `proxy`, and passes its bytes on.
    using Tunnel = std::function<void(int client, LoopbackProxy& proxy)>;
    /// Called on the proxy's thread as each client arrives, before anything of it is read.
    using OnArrival = std::function<void()>;

    /// `scheme` is that of its address: "http", "socks5".
    LoopbackProxy(std::string scheme, Tunnel tunnel, OnArrival onArrival);
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;
    ~LoopbackProxy();

    /// "scheme://127.0.0.1:port"
    std::string Url() const;
    /// What each client asked for, so far.
    std::vector<std::string> Requests() const;
    void Note(std::string request);

private:
    void Serve();

    std::string scheme;
    Tunnel tunnel;
    OnArrival onArrival;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};
