#pragma once

#include <string>

namespace Https {

/// Whether the library, asked for `url`, goes through the socks proxy that the environment names, of a kind
/// that is given addresses, and so looks the server's name up itself on the way. Not for a server that the
/// environment exempts from the proxy, nor for one given as an address. The library itself decides, on a
/// transfer that connects nowhere and looks up no name.
bool LooksUpTheServerOnTheWay(const std::string& url);

}  // namespace Https
