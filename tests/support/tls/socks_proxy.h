#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A socks proxy on loopback that is given addresses, not names, and opens tunnels to loopback only; it
/// remembers where it was asked to go.
class SocksProxy {
public:
    SocksProxy();
    SocksProxy(const SocksProxy&) = delete;
    SocksProxy& operator=(const SocksProxy&) = delete;
    ~SocksProxy();

    /// "socks5://127.0.0.1:port": the client looks the server's name up itself.
    std::string Url() const;
    /// "127.0.0.1:443" for each tunnel asked for so far.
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
