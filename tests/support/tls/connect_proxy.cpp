/*
 * Speaks the CONNECT side of an HTTP proxy for `LoopbackProxy`, which accepts each client and runs
 * `OpenTunnel` on it. The request's first line is noted, its target reached through the proxy, and
 * bytes are then relayed until the tunnel ends. With TLS the same function runs unchanged, since
 * the base class hands it a socket already in the clear.
 */
#include "connect_proxy.h"

#include <charconv>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "loopback.h"

namespace {

/// Up to the blank line that ends the request's head; empty if the client leaves before it.
std::string ReadHead(int client) {
    std::string head;
    // One byte at a time, so that nothing past the blank line is consumed: those bytes belong to
    // the tunnel.
    for (char next = 0; !head.ends_with("\r\n\r\n"); head += next) {
        if (recv(client, &next, 1, 0) != 1) return "";
    }
    return head;
}

void Send(int connection, std::string_view text) {
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

/// The loopback address and port of "CONNECT host:port HTTP/1.1", or a port of 0.
std::pair<std::string, int> TargetOf(std::string_view line) {
    constexpr std::string_view kVerb = "CONNECT ";
    if (!line.starts_with(kVerb)) return {};
    line.remove_prefix(kVerb.size());
    line = line.substr(0, line.find(' '));
    const std::size_t colon = line.rfind(':');
    if (colon == std::string_view::npos) return {};
    std::string host(line.substr(0, colon));
    // "[::1]:443" splits at its last colon, and the brackets go: host "::1", port 443.
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    int port = 0;
    std::from_chars(line.data() + colon + 1, line.data() + line.size(), port);
    return {host, port};
}

void OpenTunnel(int client, LoopbackProxy& proxy) {
    const std::string head = ReadHead(client);
    if (head.empty()) return;
    const std::string line = head.substr(0, head.find('\r'));
    // Noted before the target is tried, so refused requests are listed too.
    proxy.Note(line);
    const auto [host, targetPort] = TargetOf(line);
    const int target = targetPort ? proxy.Reach(host, targetPort) : -1;
    if (target < 0) return Send(client, "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
    Send(client, "HTTP/1.1 200 Connection established\r\n\r\n");
    Loopback::Relay(client, target);
    close(target);
}

}  // namespace

ConnectProxy::ConnectProxy(Names names) : LoopbackProxy("http", OpenTunnel, {}, std::move(names)) {}

ConnectProxy::ConnectProxy(Names names, const Secure& secure)
    : LoopbackProxy("https", OpenTunnel, {}, std::move(names), secure) {}
