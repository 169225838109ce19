#pragma once

#include <map>
#include <string>

#include "loopback_proxy.h"

/// A web proxy on loopback that opens tunnels to loopback only. Its requests are the first line of each.
class ConnectProxy : public LoopbackProxy {
public:
    /// Besides addresses, it knows `names`, each for a loopback address, as a proxy's own resolver would:
    /// the client looks none of them up.
    explicit ConnectProxy(std::map<std::string, std::string> names = {});
};
