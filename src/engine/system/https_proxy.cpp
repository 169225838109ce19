#include "engine/system/https_proxy.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>

#include "engine/system/https_driver.h"

namespace Https {
namespace {

/// Where the probe is told that the server is: an address kept for examples, which it never connects to.
constexpr const char* kNowhere = "192.0.2.1";

/// The proxy that the library takes from the environment for a secure request, if any: the first of these
/// that holds something. An empty one is passed over, as the library does.
std::string ProxyFromEnvironment() {
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

using UrlParts = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// `text` as the library reads it with `flags`: null where it cannot.
UrlParts Parsed(const std::string& text, unsigned int flags) {
    UrlParts parts(curl_url(), curl_url_cleanup);
    if (parts && curl_url_set(parts.get(), CURLUPART_URL, text.c_str(), flags) != CURLUE_OK) parts.reset();
    return parts;
}

std::optional<std::string> PartOf(const UrlParts& parts, CURLUPart which, unsigned int flags = 0) {
    char* text = nullptr;
    if (!parts || curl_url_get(parts.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
    const std::string copy = text;
    curl_free(text);
    return copy;
}

/// Whether the library looks the server's name up itself and hands `proxy` the address, as it does for the
/// kinds of socks proxy that are given no names. The library reads a proxy as a URL of any scheme, taking
/// one without a scheme for http (or for what its name begins with, as "ftp."), and lowers the scheme's
/// case as it reads it; "socks" is its name for socks4. A proxy that it cannot read, or of a kind that it
/// does not know, fails the request: nothing is looked up ahead of it.
bool IsGivenAddresses(const std::string& proxy) {
    const UrlParts parts = Parsed(proxy, CURLU_NON_SUPPORT_SCHEME | CURLU_GUESS_SCHEME);
    const std::optional<std::string> scheme = PartOf(parts, CURLUPART_SCHEME);
    return scheme == "socks" || scheme == "socks4" || scheme == "socks5";
}

struct Server {
    std::string host;  ///< As the library looks it up: "example.test", "[::1]", "xn--bcher-kva.test"
    std::string port;
};

/// Nothing if the library cannot read `url`, in which case it goes nowhere either.
std::optional<Server> ServerOf(const std::string& url) {
    const UrlParts parts = Parsed(url, 0);
    const std::optional<std::string> host = PartOf(parts, CURLUPART_HOST, CURLU_PUNYCODE);
    const std::optional<std::string> port = PartOf(parts, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!host || !port) return std::nullopt;
    return Server{.host = *host, .port = *port};
}

/// Whether the library connects to `host` without looking a name up.
bool IsAnAddress(const std::string& host) {
    in_addr ignored{};
    return host.starts_with('[') || inet_pton(AF_INET, host.c_str(), &ignored) == 1;
}

/// The server's own name is known to the probe already: any other that it looks up is the proxy's.
int OnLookUp(void* /*resolver*/, void* /*reserved*/, void* throughAProxy) {
    *static_cast<bool*>(throughAProxy) = true;
    return 1;  // Not looked up, and the transfer ends.
}

curl_socket_t OnSocket(void* throughAProxy, curlsocktype /*purpose*/, curl_sockaddr* address) {
    const auto& ip4 = reinterpret_cast<const sockaddr_in&>(address->addr);
    in_addr nowhere{};
    inet_pton(AF_INET, kNowhere, &nowhere);
    const bool isTheServer = address->family == AF_INET && ip4.sin_addr.s_addr == nowhere.s_addr;
    if (!isTheServer) *static_cast<bool*>(throughAProxy) = true;
    return CURL_SOCKET_BAD;
}

/// Asks the library where it would go for `url`: to `server` itself, or to a proxy. The server's name is
/// known to it beforehand, so it looks up nothing of the server's, and it is refused every connection. This
/// costs some 20 µs.
bool GoesThroughAProxy(const std::string& url, const Server& server) {
    const std::string entry = fmt::format("{}:{}:{}", server.host, server.port, kNowhere);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> known(
        curl_slist_append(nullptr, entry.c_str()), curl_slist_free_all);
    Require(known != nullptr, "cannot start a request");
    bool throughAProxy = false;
    Transfer probe;
    probe.Set(CURLOPT_URL, url.c_str());
    probe.Set(CURLOPT_PROTOCOLS_STR, "https");
    probe.Set(CURLOPT_RESOLVE, known.get());
    probe.Set(CURLOPT_RESOLVER_START_FUNCTION, OnLookUp);
    probe.Set(CURLOPT_RESOLVER_START_DATA, &throughAProxy);
    probe.Set(CURLOPT_OPENSOCKETFUNCTION, OnSocket);
    probe.Set(CURLOPT_OPENSOCKETDATA, &throughAProxy);
    // It fails, as it should, however it went.
    curl_easy_perform(probe.Handle());
    return throughAProxy;
}

}  // namespace

bool LooksUpTheServerOnTheWay(const std::string& url) {
    if (!IsGivenAddresses(ProxyFromEnvironment())) return false;
    const std::optional<Server> server = ServerOf(url);
    return server && !IsAnAddress(server->host) && GoesThroughAProxy(url, *server);
}

}  // namespace Https
