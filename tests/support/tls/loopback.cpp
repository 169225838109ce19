#include "loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace Loopback {
namespace {

/// The socket address of `address` and `port`, and its length; throws unless it is on loopback.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t size = 0;

    SocketAddress(const std::string& address, int port) {
        Require(IsLoopback(address), "{} is not on loopback", address);
        if (address.find(':') == std::string::npos) {
            auto& ip4 = reinterpret_cast<sockaddr_in&>(storage);
            ip4 = {.sin_family = AF_INET, .sin_port = htons(port)};
            inet_pton(AF_INET, address.c_str(), &ip4.sin_addr);
            size = sizeof ip4;
        } else {
            auto& ip6 = reinterpret_cast<sockaddr_in6&>(storage);
            ip6 = {.sin6_family = AF_INET6, .sin6_port = htons(port)};
            inet_pton(AF_INET6, address.c_str(), &ip6.sin6_addr);
            size = sizeof ip6;
        }
    }

    int Family() const { return storage.ss_family; }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

}  // namespace

int Listen(const std::string& address, int port, int backlog) {
    const SocketAddress where(address, port);
    const int listener = socket(where.Family(), SOCK_STREAM | SOCK_CLOEXEC, 0);
    Require(listener >= 0, "cannot make a socket");
    // The other family keeps the same port to itself.
    const int onlyThisFamily = 1;
    if (where.Family() == AF_INET6) {
        setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &onlyThisFamily, sizeof onlyThisFamily);
    }
    if (bind(listener, where.Get(), where.size) != 0 || listen(listener, backlog) != 0) {
        close(listener);
        Fail("cannot listen on {}", Host(address, port));
    }
    return listener;
}

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port);
}

std::string Host(const std::string& address, int port) {
    if (address.find(':') == std::string::npos) return fmt::format("{}:{}", address, port);
    return fmt::format("[{}]:{}", address, port);
}

bool IsLoopback(const std::string& address) {
    in_addr ip4{};
    if (inet_pton(AF_INET, address.c_str(), &ip4) == 1) return (ntohl(ip4.s_addr) >> 24) == 127;
    in6_addr ip6{};
    return inet_pton(AF_INET6, address.c_str(), &ip6) == 1 && IN6_IS_ADDR_LOOPBACK(&ip6);
}

int Connect(const std::string& address, int port) {
    if (!IsLoopback(address)) return -1;
    const SocketAddress where(address, port);
    const int connection = socket(where.Family(), SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection >= 0 && connect(connection, where.Get(), where.size) == 0) return connection;
    if (connection >= 0) close(connection);
    return -1;
}

}  // namespace Loopback
