#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web proxy on loopback that opens tunnels to loopback only, and remembers what it was asked.
class ConnectProxy {
public:
    ConnectProxy();
    ConnectProxy(const ConnectProxy&) = delete;
    ConnectProxy& operator=(const ConnectProxy&) = delete;
    ~ConnectProxy();

    /// "http://127.0.0.1:port"
    std::string Url() const;
    /// The first line of each request so far.
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Tunnel(int client);

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};
