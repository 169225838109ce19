#include "engine/system/https_authorities.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace Https {
namespace {

/// Where the library was built to find the system's authorities.
std::optional<std::string> BuiltIn(CURLINFO where) {
    const Transfer transfer;
    const char* path = nullptr;
    if (curl_easy_getinfo(transfer.Handle(), where, &path) != CURLE_OK || !path) return std::nullopt;
    return path;
}

/// The path that the environment variable `name` holds, or else `builtIn`.
std::optional<std::string> Named(const char* name, const std::optional<std::string>& builtIn) {
    if (const char* value = std::getenv(name)) return value;
    return builtIn;
}

struct Places {
    std::optional<std::string> bundle;
    std::optional<std::string> folder;

    bool operator==(const Places&) const = default;
};

Places PlacesOf(const NetworkSettings& settings) {
    if (!settings.trustedCertificate.empty()) return {.bundle = settings.trustedCertificate.string()};
    static const std::optional<std::string> builtInBundle = BuiltIn(CURLINFO_CAINFO);
    static const std::optional<std::string> builtInFolder = BuiltIn(CURLINFO_CAPATH);
    return {.bundle = Named("SSL_CERT_FILE", builtInBundle), .folder = Named("SSL_CERT_DIR", builtInFolder)};
}

Authorities Read(const Places& places) {
    Authorities authorities(X509_STORE_new(), X509_STORE_free);
    Require(authorities != nullptr, "cannot hold the authorities");
    if (places.bundle) X509_STORE_load_file(authorities.get(), places.bundle->c_str());
    if (places.folder) X509_STORE_load_path(authorities.get(), places.folder->c_str());
    // As the library has it by default: an authority in the bundle may be a certificate below a root.
    X509_STORE_set_flags(authorities.get(), X509_V_FLAG_PARTIAL_CHAIN);
    // A place that could not be read leaves its complaint behind, which a handshake would take for its own.
    ERR_clear_error();
    return authorities;
}

struct Kept {
    std::optional<Places> places;
    Authorities authorities;
};

/// Whether the library speaks through the same secure sockets as we read the authorities with.
bool SharesOurSecureSockets() {
    const std::string_view sockets = curl_version_info(CURLVERSION_NOW)->ssl_version;
    return sockets.starts_with("OpenSSL/");
}

CURLcode HandOver(CURL*, void* connection, void* authorities) {
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(connection), static_cast<X509_STORE*>(authorities));
    return CURLE_OK;
}

}  // namespace

Authorities TrustedAuthorities(const NetworkSettings& settings) {
    static const bool isShared = SharesOurSecureSockets();
    Require(isShared, "the network library is not built to use OpenSSL");
    Kept& kept = Service<Kept>();
    const Places places = PlacesOf(settings);
    if (kept.places != places) kept = {.places = places, .authorities = Read(places)};
    return kept.authorities;
}

void Trust(Transfer& transfer, const Authorities& authorities) {
    // Neither place is given to the library, which would read it again for each connection, and its own
    // keeping of what it has read, which would take the place of these, is off.
    transfer.Set(CURLOPT_CAINFO, nullptr);
    transfer.Set(CURLOPT_CAPATH, nullptr);
    transfer.Set(CURLOPT_CA_CACHE_TIMEOUT, 0L);
    transfer.Set(CURLOPT_SSL_CTX_FUNCTION, HandOver);
    transfer.Set(CURLOPT_SSL_CTX_DATA, authorities.get());
}

}  // namespace Https
