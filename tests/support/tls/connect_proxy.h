#pragma once

#include <string>

#include "loopback_proxy.h"

/// A web proxy on loopback that opens tunnels to loopback only. Its requests are the first line of each.
class ConnectProxy : public LoopbackProxy {
public:
    /// Besides addresses, it knows `names`.
    explicit ConnectProxy(Names names = {});
    /// An https proxy: the same, spoken to through TLS.
    ConnectProxy(Names names, const Secure& secure);
};
