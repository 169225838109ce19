#include "socks_proxy.h"

#include <array>
#include <cstdint>
#include <optional>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "loopback.h"

namespace {

constexpr std::uint8_t kVersion4 = 4;
constexpr std::uint8_t kVersion5 = 5;
constexpr std::uint8_t kConnect = 1;
constexpr std::uint8_t kNoAuthentication = 0;
constexpr std::uint8_t kFourByteAddress = 1;
constexpr std::uint8_t kName = 3;
constexpr std::uint8_t kSucceeded = 0;
constexpr std::uint8_t kRefused = 5;
constexpr std::uint8_t kGranted4 = 90;
constexpr std::uint8_t kRejected4 = 91;

/// Exactly `size` bytes, or false if the client leaves first.
bool Read(int client, void* into, std::size_t size) {
    return recv(client, into, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

/// Up to a zero byte, left out; nothing if the client leaves first, or sends more than a name can hold.
std::optional<std::string> ReadText(int client) {
    std::string text;
    for (char next = 0; text.size() <= UINT8_MAX && Read(client, &next, 1); text += next) {
        if (next == 0) return text;
    }
    return std::nullopt;
}

void Send(int client, std::initializer_list<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> message(bytes);
    send(client, message.data(), message.size(), MSG_NOSIGNAL);
}

std::string AddressText(const void* address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, address, text.data(), text.size());
    return text.data();
}

struct Target {
    std::string host;  ///< An address, or a name for the proxy to look up
    int port = 0;
};

/// Where the client asks to go, in the words of socks4, or of socks4a `givenNames`; nothing if it asks
/// otherwise.
std::optional<Target> ReadRequest4(int client, bool givenNames) {
    // Version, command, port and address, then the user's name.
    std::array<std::uint8_t, 8> head{};
    if (!Read(client, head.data(), head.size()) || head[0] != kVersion4 || head[1] != kConnect) return {};
    if (!ReadText(client)) return {};
    const int port = (head[2] << 8) | head[3];
    // An address of 0.0.0.x stands for the name that follows.
    const bool isName = head[4] == 0 && head[5] == 0 && head[6] == 0 && head[7] != 0;
    if (isName != givenNames) return {};
    if (!isName) return Target{.host = AddressText(&head[4]), .port = port};
    std::optional<std::string> name = ReadText(client);
    if (!name) return {};
    return Target{.host = std::move(*name), .port = port};
}

/// The same in the words of socks5, or of socks5h `givenNames`.
std::optional<Target> ReadRequest5(int client, bool givenNames) {
    std::array<std::uint8_t, 2> greeting{};
    std::array<std::uint8_t, UINT8_MAX> methods{};
    if (!Read(client, greeting.data(), greeting.size()) || greeting[0] != kVersion5) return {};
    if (!Read(client, methods.data(), greeting[1])) return {};
    Send(client, {kVersion5, kNoAuthentication});

    // Version, command, nothing, and the kind of address that follows.
    std::array<std::uint8_t, 4> head{};
    if (!Read(client, head.data(), head.size()) || head[1] != kConnect) return {};
    if (head[3] != (givenNames ? kName : kFourByteAddress)) return {};
    Target target;
    if (givenNames) {
        std::uint8_t size = 0;
        target.host.resize(UINT8_MAX);
        if (!Read(client, &size, 1) || !Read(client, target.host.data(), size)) return {};
        target.host.resize(size);
    } else {
        in_addr address{};
        if (!Read(client, &address, sizeof address)) return {};
        target.host = AddressText(&address);
    }
    std::uint16_t networkPort = 0;
    if (!Read(client, &networkPort, sizeof networkPort)) return {};
    target.port = ntohs(networkPort);
    return target;
}

void Reply(int client, bool isVersion4, bool succeeded) {
    // The address that the proxy took the tunnel from follows: nobody reads it.
    if (isVersion4) return Send(client, {0, succeeded ? kGranted4 : kRejected4, 0, 0, 0, 0, 0, 0});
    Send(client, {kVersion5, succeeded ? kSucceeded : kRefused, 0, kFourByteAddress, 0, 0, 0, 0, 0, 0});
}

void OpenTunnel(int client, LoopbackProxy& proxy, SocksProxy::Kind kind) {
    using Kind = SocksProxy::Kind;
    const bool isVersion4 = kind == Kind::Socks4 || kind == Kind::Socks4a;
    const bool givenNames = kind == Kind::Socks4a || kind == Kind::Socks5h;
    const std::optional<Target> asked =
        isVersion4 ? ReadRequest4(client, givenNames) : ReadRequest5(client, givenNames);
    if (!asked) return Reply(client, isVersion4, false);
    proxy.Note(Loopback::Host(asked->host, asked->port));
    const int target = proxy.Reach(asked->host, asked->port);
    Reply(client, isVersion4, target >= 0);
    if (target < 0) return;
    Loopback::Relay(client, target);
    close(target);
}

std::string SchemeOf(SocksProxy::Kind kind) {
    switch (kind) {
        case SocksProxy::Kind::Socks4: return "socks4";
        case SocksProxy::Kind::Socks4a: return "socks4a";
        case SocksProxy::Kind::Socks5: return "socks5";
        case SocksProxy::Kind::Socks5h: return "socks5h";
    }
    return "";
}

}  // namespace

SocksProxy::SocksProxy(OnArrival onArrival) : SocksProxy(Kind::Socks5, {}, std::move(onArrival)) {}

SocksProxy::SocksProxy(Kind kind, Names names, OnArrival onArrival)
    : LoopbackProxy(
          SchemeOf(kind), [kind](int client, LoopbackProxy& proxy) { OpenTunnel(client, proxy, kind); },
          std::move(onArrival), std::move(names)) {}
