/*
 * Opens, accepts and joins TCP sockets that stay on loopback. `SocketAddress` turns text into a
 * socket address for both `Listen` and `Connect`, and refuses what `IsLoopback` does not accept.
 * Sockets come back as plain descriptors that the caller must close; `Relay` works on two of them
 * and closes neither.
 */
#include "loopback.h"

#include <array>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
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
        // `IsLoopback` has already parsed the text, so a colon is enough to tell IPv6 from IPv4.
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

/// Otherwise a short write waits until the peer acknowledges the one before, which the peer puts off for up
/// to 40 ms.
int SendingAtOnce(int connection) {
    const int yes = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return connection;
}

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
        // `Fail` throws, so the descriptor has to be closed first or it would leak.
        close(listener);
        Fail("cannot listen on {}", Host(address, port));
    }
    return listener;
}

// Needed after listening on port 0, when the system picks the port.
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

// Shutting the listener down makes a waiting `accept4` fail; the -1 is what ends the callers'
// serving loops.
int Accept(int listener) {
    const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    return connection >= 0 ? SendingAtOnce(connection) : -1;
}

int Connect(const std::string& address, int port) {
    // Checked here first because `SocketAddress` would throw, while a caller of `Connect` expects
    // -1 for a target it may not reach.
    if (!IsLoopback(address)) return -1;
    const SocketAddress where(address, port);
    const int connection = socket(where.Family(), SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection >= 0 && connect(connection, where.Get(), where.size) == 0)
        return SendingAtOnce(connection);
    if (connection >= 0) close(connection);
    return -1;
}

void Relay(int one, int other) {
    // How long a tunnel stays open at most, if neither end closes it first.
    constexpr std::chrono::seconds kLongestTunnel{20};
    const auto end = std::chrono::steady_clock::now() + kLongestTunnel;
    std::array<pollfd, 2> ends{pollfd{.fd = one, .events = POLLIN, .revents = 0},
                               pollfd{.fd = other, .events = POLLIN, .revents = 0}};
    std::array<char, 16 * 1024> room{};
    while (std::chrono::steady_clock::now() < end) {
        // Wakes every 100 ms even when both ends are idle, so that the deadline is looked at
        // again.
        if (poll(ends.data(), ends.size(), 100) < 0) return;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            // Hang-ups and errors show here as well, though only `POLLIN` was asked for; `recv`
            // then reports them as 0 or less.
            if (!ends[i].revents) continue;
            const ssize_t read = recv(ends[i].fd, room.data(), room.size(), 0);
            if (read <= 0) return;
            // `1 - i` is the opposite end: what 0 sent goes to 1, and the other way round.
            send(ends[1 - i].fd, room.data(), read, MSG_NOSIGNAL);
        }
    }
}

}  // namespace Loopback
