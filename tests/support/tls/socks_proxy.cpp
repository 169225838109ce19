#include "socks_proxy.h"

#include <array>
#include <cstdint>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "loopback.h"

namespace {

constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kNoAuthentication = 0;
constexpr std::uint8_t kConnect = 1;
constexpr std::uint8_t kFourByteAddress = 1;
constexpr std::uint8_t kSucceeded = 0;
constexpr std::uint8_t kRefused = 5;

/// Exactly `size` bytes, or false if the client leaves first.
bool Read(int client, void* into, std::size_t size) {
    return recv(client, into, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

void Send(int client, std::initializer_list<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> message(bytes);
    send(client, message.data(), message.size(), MSG_NOSIGNAL);
}

void Reply(int client, std::uint8_t status) {
    // The address that the proxy took the tunnel from: nobody reads it.
    Send(client, {kVersion, status, 0, kFourByteAddress, 0, 0, 0, 0, 0, 0});
}

void OpenTunnel(int client, LoopbackProxy& proxy) {
    std::array<std::uint8_t, 2> greeting{};
    std::array<std::uint8_t, UINT8_MAX> methods{};
    if (!Read(client, greeting.data(), greeting.size()) || greeting[0] != kVersion) return;
    if (!Read(client, methods.data(), greeting[1])) return;
    Send(client, {kVersion, kNoAuthentication});

    std::array<std::uint8_t, 4> head{};
    in_addr address{};
    std::uint16_t networkPort = 0;
    if (!Read(client, head.data(), head.size())) return;
    if (head[1] != kConnect || head[3] != kFourByteAddress) return Reply(client, kRefused);
    if (!Read(client, &address, sizeof address) || !Read(client, &networkPort, sizeof networkPort)) return;

    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address, text.data(), text.size());
    const int targetPort = ntohs(networkPort);
    proxy.Note(Loopback::Host(text.data(), targetPort));
    const int target = Loopback::Connect(text.data(), targetPort);
    if (target < 0) return Reply(client, kRefused);
    Reply(client, kSucceeded);
    Loopback::Relay(client, target);
    close(target);
}

}  // namespace

SocksProxy::SocksProxy(OnArrival onArrival) : LoopbackProxy("socks5", OpenTunnel, std::move(onArrival)) {}
