#include "tls_server.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "loopback.h"

namespace {

/// How long a trickle goes on at most, if the client does not leave first.
constexpr std::chrono::seconds kLongestTrickle{20};
/// Between two bytes of a trickle: slowly enough that no client's limit on the size of a head is reached
/// however long it lasts, 40 kB in all, so that a client that gives up does so on its deadline alone.
constexpr std::chrono::microseconds kTrickleStep{500};

template <class T, class Free>
std::shared_ptr<T> Own(T* made, Free free) {
    Require(made, "OpenSSL could not make an object");
    return {made, free};
}

bool IsAddress(const std::string& name) {
    std::array<unsigned char, sizeof(in6_addr)> ignored{};
    return inet_pton(AF_INET, name.c_str(), ignored.data()) == 1 ||
           inet_pton(AF_INET6, name.c_str(), ignored.data()) == 1;
}

/// Made out to `certifiedName`, by an authority of `authorityName`, which no other server shares, as no two
/// real authorities do.
std::shared_ptr<X509> SelfSignedCertificate(EVP_PKEY* key, const std::string& certifiedName,
                                            const std::string& authorityName) {
    constexpr long kDay = 24L * 60 * 60;
    auto certificate = Own(X509_new(), X509_free);
    X509* fields = certificate.get();
    X509_set_version(fields, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(fields), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(fields), kDay);
    X509_set_pubkey(fields, key);

    X509_NAME* name = X509_get_subject_name(fields);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tests"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(authorityName.c_str()), -1, -1, 0);
    X509_set_issuer_name(fields, name);
    const std::string alias = (IsAddress(certifiedName) ? "IP:" : "DNS:") + certifiedName;
    const auto extension =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alias.c_str()), X509_EXTENSION_free);
    X509_add_ext(fields, extension.get(), -1);

    Require(X509_sign(fields, key, EVP_sha256()), "cannot sign the certificate");
    return certificate;
}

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
    : context(Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)), address(address) {
    // A client that hangs up must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    listener = Loopback::Listen(address, 0, SOMAXCONN);
    port = Loopback::PortOf(listener);

    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto own = SelfSignedCertificate(key.get(), certifiedName, "Test server at " + Host());
    SSL_CTX_use_certificate(context.get(), own.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    certificate = folder / fmt::format("server-{}.pem", port);
    PEM_write_bio_X509(Own(BIO_new_file(certificate.c_str(), "w"), BIO_free).get(), own.get());

    thread = std::thread(&TlsServer::Serve, this);
}

TlsServer::~TlsServer() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void TlsServer::CopyCertificateInto(const std::filesystem::path& authorities) const {
    const auto own = Own(PEM_read_bio_X509(Own(BIO_new_file(certificate.c_str(), "r"), BIO_free).get(),
                                           nullptr, nullptr, nullptr),
                         X509_free);
    const unsigned long hash = X509_subject_name_hash(own.get());
    std::filesystem::copy_file(certificate, authorities / fmt::format("{:08x}.0", hash));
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
