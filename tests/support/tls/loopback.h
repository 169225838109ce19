#pragma once

#include <string>

/// Sockets on this machine's own addresses, and nowhere else.
namespace Loopback {

/// A listening socket on `address` ("127.0.0.1", "::1", ...) and `port` (0 for any free one). Throws if
/// the address is not one of the machine's own, or if it is taken.
int Listen(const std::string& address, int port, int backlog);
int PortOf(int socket);
/// "127.0.0.1:port", or "[::1]:port"
std::string Host(const std::string& address, int port);
/// Whether `address` is a loopback address.
bool IsLoopback(const std::string& address);
/// The next connection that `listener` takes, or -1 once it is shut down. Like `Connect`'s, it sends each
/// write at once.
int Accept(int listener);
/// A connection to a loopback address, or -1.
int Connect(const std::string& address, int port);
/// Passes bytes both ways until one end closes, or for 20 s at most.
void Relay(int one, int other);

}  // namespace Loopback
