#pragma once

#include "loopback_proxy.h"

/// A web proxy on loopback that opens tunnels to loopback only. Its requests are the first line of each.
class ConnectProxy : public LoopbackProxy {
public:
    ConnectProxy();
};
