#include "tls_server.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "certificate.h"
#include "engine/core/error.h"
#include "loopback.h"

namespace {

/// How long a trickle goes on at most, if the client does not leave first.
constexpr std::chrono::seconds kLongestTrickle{20};
/// Between two bytes of a trickle: slowly enough that no client's limit on the size of a head is reached
/// however long it lasts, 40 kB in all, so that a client that gives up does so on its deadline alone.
constexpr std::chrono::microseconds kTrickleStep{500};

/// Up to the blank line that ends the headers; empty if the client leaves before it.
std::string ReadRequest(SSL* session) {
    std::string request;
    for (char next = 0; !request.ends_with("\r\n\r\n"); request += next) {
        if (SSL_read(session, &next, 1) != 1) return "";
    }
    return request;
}

bool Send(SSL* session, std::string_view text) {
    return SSL_write(session, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
}

}  // namespace

TlsServer::TlsServer(const std::filesystem::path& folder, const std::string& certifiedName,
                     const std::string& address)
    : address(address) {
    // A client that hangs up must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    listener = Loopback::Listen(address, 0, SOMAXCONN);
    port = Loopback::PortOf(listener);
    certificate = folder / fmt::format("server-{}.pem", port);
    context = ServerContext({certifiedName}, "Test server at " + Host(), certificate);

    thread = std::thread(&TlsServer::Serve, this);
}

TlsServer::~TlsServer() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void TlsServer::CopyCertificateInto(const std::filesystem::path& authorities) const {
    CopyCertificate(certificate, authorities);
}

std::string TlsServer::Host() const {
    return Loopback::Host(address, port);
}

void TlsServer::Answer(const std::string& status, const std::vector<std::string>& headers) {
    const std::lock_guard lock(mutex);
    manner = Manner::Whole;
    response = "HTTP/1.1 " + status + "\r\n";
    for (const std::string& header : headers) response += header + "\r\n";
    response += "\r\n";
}

void TlsServer::FallSilent() {
    const std::lock_guard lock(mutex);
    manner = Manner::Whole;
    response.clear();
}

void TlsServer::Trickle() {
    const std::lock_guard lock(mutex);
    manner = Manner::Trickled;
}

void TlsServer::CutOff(bool closingTheSession) {
    const std::lock_guard lock(mutex);
    manner = closingTheSession ? Manner::CutWithClose : Manner::CutWithoutClose;
}

std::vector<std::string> TlsServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void TlsServer::Serve() {
    for (int connection = 0; (connection = Loopback::Accept(listener)) >= 0; close(connection)) {
        Converse(connection);
    }
}

void TlsServer::Converse(int connection) {
    const auto session = Own(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    if (SSL_accept(session.get()) != 1) return;
    for (std::string request; !(request = ReadRequest(session.get())).empty();) {
        std::unique_lock lock(mutex);
        requests.push_back(request.substr(0, request.find('\r')));
        switch (manner) {
            case Manner::Whole:
                if (!response.empty()) Send(session.get(), response);
                break;
            case Manner::Trickled: lock.unlock(); return TrickleTo(session.get());
            case Manner::CutWithClose:
            case Manner::CutWithoutClose:
                Send(session.get(), "HTTP/1.1 200 OK\r\nDate: Sat, 09 Mar 2024 12:00:00 GMT\r\n");
                if (manner == Manner::CutWithClose) SSL_shutdown(session.get());
                return;
        }
    }
}

void TlsServer::TrickleTo(ssl_st* session) const {
    // Paced by the clock, not by the machine's speed: a slow moment is made up for at once.
    const auto start = std::chrono::steady_clock::now();
    std::string_view head = "HTTP/1.1 200 OK\r\n";
    std::size_t at = 0;
    for (auto next = start; next < start + kLongestTrickle; next += kTrickleStep, ++at) {
        if (at == head.size()) {
            head = "Date: Sat, 09 Mar 2024 12:00:00 GMT\r\n";
            at = 0;
        }
        std::this_thread::sleep_until(next);
        if (!Send(session, head.substr(at, 1))) return;
    }
}
