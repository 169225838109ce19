/*
 * Accepts clients one after another on its own thread and hands each to the `tunnel` it was built
 * with, which calls back `Note` and `Reach`. For a secure proxy, `ServeSecurely` puts a socket
 * pair between the two: `RelaySecurely` handles TLS on one end while the tunnel talks plainly on
 * the other. `requests` is shared with the test's thread and guarded by `mutex`.
 */
#include "loopback_proxy.h"

#include <array>
#include <chrono>
#include <csignal>

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "certificate.h"
#include "loopback.h"

namespace {

/// Passes bytes both ways between a secure session and a connection in the clear until one end closes, or
/// for 20 s at most, as `Loopback::Relay` does.
void RelaySecurely(SSL* session, int clear) {
    constexpr std::chrono::seconds kLongestTunnel{20};
    const auto end = std::chrono::steady_clock::now() + kLongestTunnel;
    std::array<pollfd, 2> ends{pollfd{.fd = SSL_get_fd(session), .events = POLLIN, .revents = 0},
                               pollfd{.fd = clear, .events = POLLIN, .revents = 0}};
    std::array<char, 16 * 1024> room{};
    while (std::chrono::steady_clock::now() < end) {
        // Bytes that the session has read already wait in it, not in the socket.
        for (pollfd& one : ends) one.revents = 0;
        // With bytes pending, `poll` is skipped, as it could wait on a quiet socket while data is
        // at hand. `revents` was cleared above so that no old result is read in that case.
        if (SSL_pending(session) == 0 && poll(ends.data(), ends.size(), 100) < 0) return;
        if (SSL_pending(session) > 0 || ends[0].revents) {
            const int read = SSL_read(session, room.data(), room.size());
            if (read <= 0) return;
            send(clear, room.data(), read, MSG_NOSIGNAL);
        }
        if (ends[1].revents) {
            const ssize_t read = recv(clear, room.data(), room.size(), 0);
            if (read <= 0 || SSL_write(session, room.data(), static_cast<int>(read)) != read) return;
        }
    }
}

}  // namespace

LoopbackProxy::LoopbackProxy(std::string scheme, Tunnel tunnel, OnArrival onArrival, Names names,
                             const std::optional<Secure>& secure)
    : scheme(std::move(scheme)),
      tunnel(std::move(tunnel)),
      onArrival(std::move(onArrival)),
      names(std::move(names)),
      listener(Loopback::Listen("127.0.0.1", 0, SOMAXCONN)) {
    // The listener was opened on port 0. The real port is needed below, for the file's name and
    // for an authority name that differs between proxies.
    port = Loopback::PortOf(listener);
    if (secure) {
        // A client that hangs up must not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        certificate = secure->folder / fmt::format("proxy-{}.pem", port);
        context = ServerContext({"127.0.0.1", secure->certifiedName}, "Test proxy at " + Host(), certificate);
    }
    // Started last, since `Serve` reads `context` without a lock.
    thread = std::thread(&LoopbackProxy::Serve, this);
}

LoopbackProxy::~LoopbackProxy() {
    // Order matters: the shutdown wakes `Accept`, the join waits for the client being served, and
    // only then is the descriptor closed, so the thread cannot use a number that was given out
    // again.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackProxy::Host() const {
    return Loopback::Host("127.0.0.1", port);
}

std::string LoopbackProxy::Url() const {
    return scheme + "://" + Host();
}

void LoopbackProxy::CopyCertificateInto(const std::filesystem::path& authorities) const {
    CopyCertificate(certificate, authorities);
}

std::vector<std::string> LoopbackProxy::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackProxy::Note(std::string request) {
    const std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
}

int LoopbackProxy::Reach(const std::string& host, int targetPort) const {
    const auto known = names.find(host);
    // A name that is not known is passed on as it stands, and `Connect` turns it down with -1
    // unless it is a loopback address.
    return Loopback::Connect(known == names.end() ? host : known->second, targetPort);
}

void LoopbackProxy::Serve() {
    // The proxy owns `client` and closes it after each turn, so a tunnel must not.
    for (int client = 0; (client = Loopback::Accept(listener)) >= 0; close(client)) {
        if (onArrival) onArrival();
        if (context) {
            ServeSecurely(client);
        } else {
            tunnel(client, *this);
        }
    }
}

void LoopbackProxy::ServeSecurely(int client) {
    const auto session = Own(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), client);
    std::array<int, 2> ends{};
    if (SSL_accept(session.get()) != 1 ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        return;
    // Either end that stops leaves the other with nothing more to read.
    std::thread inner([&] {
        // Runs on a second thread because the tunnel blocks while `RelaySecurely` has to feed it.
        tunnel(ends[1], *this);
        shutdown(ends[1], SHUT_RDWR);
    });
    RelaySecurely(session.get(), ends[0]);
    shutdown(ends[0], SHUT_RDWR);
    // The tunnel may still be using `ends[1]`, so both ends are closed only after it has returned.
    inner.join();
    for (const int end : ends) close(end);
}
