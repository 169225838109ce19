#include "tls_server.h"

#include <csignal>
#include <cstdlib>

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace {

template <class T, class Free>
std::shared_ptr<T> Own(T* made, Free free) {
    Require(made, "OpenSSL could not make an object");
    return {made, free};
}

std::shared_ptr<X509> SelfSignedCertificate(EVP_PKEY* key, const std::string& address) {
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
    X509_set_issuer_name(fields, name);
    const std::string alias = "IP:" + address;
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

}  // namespace

TlsServer::TlsServer(const std::filesystem::path& folder, const std::string& certifiedAddress)
    : context(Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)) {
    // A client that hangs up must not end the test.
    std::signal(SIGPIPE, SIG_IGN);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Require(bind(listener, anyAddress, size) == 0 && listen(listener, SOMAXCONN) == 0,
            "cannot listen on loopback");
    getsockname(listener, anyAddress, &size);
    port = ntohs(address.sin_port);

    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto own = SelfSignedCertificate(key.get(), certifiedAddress);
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

std::string TlsServer::Host() const {
    return fmt::format("127.0.0.1:{}", port);
}

void TlsServer::Answer(const std::string& status, const std::vector<std::string>& headers) {
    const std::lock_guard lock(mutex);
    response = "HTTP/1.1 " + status + "\r\n";
    for (const std::string& header : headers) response += header + "\r\n";
    response += "\r\n";
}

void TlsServer::FallSilent() {
    const std::lock_guard lock(mutex);
    response.clear();
}

std::vector<std::string> TlsServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void TlsServer::Serve() {
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
        Converse(connection);
    }
}

void TlsServer::Converse(int connection) {
    const auto session = Own(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    if (SSL_accept(session.get()) != 1) return;
    for (std::string request; !(request = ReadRequest(session.get())).empty();) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.substr(0, request.find('\r')));
        if (!response.empty()) SSL_write(session.get(), response.data(), static_cast<int>(response.size()));
    }
}
