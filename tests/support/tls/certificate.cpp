/*
 * Makes a TLS identity for a test: a fresh key, a certificate signed with that same key, and an
 * `SSL_CTX` that holds both. `ServerContext` also writes the certificate to a file, which has to
 * exist before `CopyCertificate` can read it back and file it among a client's authorities.
 */
#include "certificate.h"

#include <array>

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace {

bool IsAddress(const std::string& name) {
    std::array<unsigned char, sizeof(in6_addr)> ignored{};
    return inet_pton(AF_INET, name.c_str(), ignored.data()) == 1 ||
           inet_pton(AF_INET6, name.c_str(), ignored.data()) == 1;
}

std::shared_ptr<X509> SelfSignedCertificate(EVP_PKEY* key, const std::vector<std::string>& names,
                                            const std::string& authority) {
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
                               reinterpret_cast<const unsigned char*>(authority.c_str()), -1, -1, 0);
    // Issuer and subject are one name, so the certificate is its own authority and a client needs
    // no chain.
    X509_set_issuer_name(fields, name);
    std::string aliases;
    for (const std::string& alias : names) {
        aliases += (aliases.empty() ? "" : ",") + std::string(IsAddress(alias) ? "IP:" : "DNS:") + alias;
    }
    const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, aliases.c_str()),
                               X509_EXTENSION_free);
    X509_add_ext(fields, extension.get(), -1);

    Require(X509_sign(fields, key, EVP_sha256()), "cannot sign the certificate");
    return certificate;
}

}  // namespace

std::shared_ptr<ssl_ctx_st> ServerContext(const std::vector<std::string>& names, const std::string& authority,
                                          const std::filesystem::path& file) {
    auto context = Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto own = SelfSignedCertificate(key.get(), names, authority);
    SSL_CTX_use_certificate(context.get(), own.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    // The BIO is freed as this statement ends, which closes the file before the caller gets the
    // context.
    PEM_write_bio_X509(Own(BIO_new_file(file.c_str(), "w"), BIO_free).get(), own.get());
    return context;
}

void CopyCertificate(const std::filesystem::path& file, const std::filesystem::path& authorities) {
    const auto own = Own(
        PEM_read_bio_X509(Own(BIO_new_file(file.c_str(), "r"), BIO_free).get(), nullptr, nullptr, nullptr),
        X509_free);
    const unsigned long hash = X509_subject_name_hash(own.get());
    // OpenSSL looks for an authority by the hash of its subject: 0x1a2b3c gives `001a2b3c.0`. The
    // suffix is fixed, so a second certificate with the same subject makes `copy_file` throw.
    std::filesystem::copy_file(file, authorities / fmt::format("{:08x}.0", hash));
}
