#pragma once

#include "loopback_proxy.h"

/// A socks proxy on loopback that is given addresses, not names, and opens tunnels to loopback only; so the
/// client looks the server's name up itself. Its requests are where each tunnel goes: "127.0.0.1:443".
class SocksProxy : public LoopbackProxy {
public:
    explicit SocksProxy(OnArrival onArrival = {});
};
