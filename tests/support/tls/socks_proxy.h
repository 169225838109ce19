#pragma once

#include "loopback_proxy.h"

/// A socks proxy on loopback that opens tunnels to loopback only. Its requests are where each tunnel goes, as
/// the client told it: "127.0.0.1:443", or "example.test:443" for a kind that is given names.
class SocksProxy : public LoopbackProxy {
public:
    enum class Kind {
        Socks4,   ///< Given addresses
        Socks4a,  ///< Given names
        Socks5,   ///< Given addresses
        Socks5h,  ///< Given names
    };

    /// Of the socks5 kind, given addresses: the client looks the server's name up itself.
    explicit SocksProxy(OnArrival onArrival = {});
    /// It refuses a tunnel asked for otherwise than its kind asks for one. Given names, it knows `names`.
    SocksProxy(Kind kind, Names names, OnArrival onArrival = {});
};
