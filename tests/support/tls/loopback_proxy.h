#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

/// A proxy on loopback that serves one client at a time, on a thread of its own, and remembers what each was
/// asked for.
class LoopbackProxy {
public:
    /// Serves one client: reads what it asks for, tells `proxy`, and passes its bytes on.
    using Tunnel = std::function<void(int client, LoopbackProxy& proxy)>;
    /// Called on the proxy's thread as each client arrives, before anything of it is read.
    using OnArrival = std::function<void()>;
    /// Names that it knows, each for a loopback address, as a proxy's own resolver would: the client looks
    /// none of them up.
    using Names = std::map<std::string, std::string>;
    /// For a proxy that speaks TLS with its clients: its certificate, made out to 127.0.0.1 and to
    /// `certifiedName`, is written into `folder`.
    struct Secure {
        std::filesystem::path folder;
        std::string certifiedName;
    };

    /// `scheme` is that of its address: "http", "socks5".
    LoopbackProxy(std::string scheme, Tunnel tunnel, OnArrival onArrival, Names names = {},
                  const std::optional<Secure>& secure = std::nullopt);
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;
    ~LoopbackProxy();

    int Port() const { return port; }
    /// "127.0.0.1:port"
    std::string Host() const;
    /// "scheme://127.0.0.1:port"
    std::string Url() const;
    /// Puts a copy of a secure one's certificate into a folder of authorities, under the name by which it is
    /// looked for there.
    void CopyCertificateInto(const std::filesystem::path& authorities) const;
    /// What each client asked for, so far.
    std::vector<std::string> Requests() const;
    void Note(std::string request);
    /// A connection to `targetPort` of `host`, a loopback address or one of its names; -1 for any other.
    int Reach(const std::string& host, int targetPort) const;

private:
    void Serve();
    /// Speaks TLS with `client`, and in the clear with the tunnel.
    void ServeSecurely(int client);

    std::string scheme;
    Tunnel tunnel;
    OnArrival onArrival;
    Names names;
    int listener = -1;
    int port = 0;
    std::filesystem::path certificate;
    std::shared_ptr<ssl_ctx_st> context;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};
