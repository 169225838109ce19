#include "engine/system/https.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>

#include <curl/curl.h>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace Https {
namespace {

/// One transfer, with room for the library to say what went wrong in its own words.
struct Request {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::array<char, CURL_ERROR_SIZE> failure{};
    /// Whether the last line of the answer so far is the blank one that ends a head. The library takes
    /// a head that the connection's end cuts short as whole.
    bool isHeadComplete = false;
};

std::size_t OnHeaderLine(char* text, std::size_t size, std::size_t count, void* request) {
    const std::string_view line(text, size * count);
    static_cast<Request*>(request)->isHeadComplete = line == "\r\n" || line == "\n";
    return line.size();
}

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

template <class Value>
void Set(Request& request, CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(request.handle.get(), option, value);
    Require(result == CURLE_OK, "{}", curl_easy_strerror(result));
}

/// The run's own certificate alone, or else the system's authorities: its bundle and its folder both, as
/// the library was built to find them, unless the environment names others.
void ChooseAuthorities(Request& request, const std::filesystem::path& trustedCertificate) {
    if (!trustedCertificate.empty()) {
        Set(request, CURLOPT_CAINFO, trustedCertificate.c_str());
        Set(request, CURLOPT_CAPATH, nullptr);
        return;
    }
    if (const char* bundle = std::getenv("SSL_CERT_FILE")) Set(request, CURLOPT_CAINFO, bundle);
    if (const char* folder = std::getenv("SSL_CERT_DIR")) Set(request, CURLOPT_CAPATH, folder);
}

/// The library's words for `result`, and its details if it gave any.
std::string Explain(const Request& request, CURLcode result) {
    const std::string details = request.failure.data();
    if (details.empty()) return curl_easy_strerror(result);
    return fmt::format("{}: {}", curl_easy_strerror(result), details);
}

Response ReadResponse(const Request& request, const std::string& url) {
    Require(request.isHeadComplete, "{}: the answer was cut off before its head ended", url);
    long status = 0;
    curl_easy_getinfo(request.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    Response response{.status = static_cast<int>(status)};
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(request.handle.get(), CURLH_HEADER, -1, header))) {
        response.headers.emplace(LowerCase(header->name), header->value);
    }
    return response;
}

void StartLibrary() {
    // Once, before any request: the library's set-up is not safe to race.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Require(started == CURLE_OK, "cannot start the network library: {}", curl_easy_strerror(started));
}

std::unique_ptr<Request> PrepareHead(const std::string& url) {
    const NetworkSettings& settings = Service<NetworkSettings>();
    Require(settings.allowed, "the network is switched off");
    // Nothing in it can end the request's line early and start a header of its own.
    const bool isPrintable = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c != 0x7f; });
    Require(isPrintable, "an address cannot hold spaces or control characters");
    StartLibrary();

    auto request = std::make_unique<Request>();
    Require(request->handle != nullptr, "cannot start a request");
    Set(*request, CURLOPT_ERRORBUFFER, request->failure.data());
    Set(*request, CURLOPT_URL, url.c_str());
    Set(*request, CURLOPT_PROTOCOLS_STR, "https");
    Set(*request, CURLOPT_NOBODY, 1L);
    // Stated here rather than left to the library's defaults: the peer and its name are checked, and a
    // redirect is itself the answer.
    Set(*request, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(*request, CURLOPT_SSL_VERIFYHOST, 2L);
    Set(*request, CURLOPT_FOLLOWLOCATION, 0L);
    // For the whole exchange: look-up, connection, handshake and answer, however the server sends.
    Set(*request, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    // Without this a request that has timed out still waits for its name look-up to end.
    Set(*request, CURLOPT_QUICK_EXIT, 1L);
    Set(*request, CURLOPT_USERAGENT, "Vortano");
    Set(*request, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    Set(*request, CURLOPT_HEADERDATA, request.get());
    ChooseAuthorities(*request, settings.trustedCertificate);
    return request;
}

}  // namespace

std::optional<std::string> Response::Header(const std::string& name) const {
    const auto header = headers.find(LowerCase(name));
    if (header == headers.end()) return std::nullopt;
    return header->second;
}

Response Head(const std::string& url) {
    const std::unique_ptr<Request> request = PrepareHead(url);
    const CURLcode result = curl_easy_perform(request->handle.get());
    Require(result == CURLE_OK, "{}: {}", url, Explain(*request, result));
    return ReadResponse(*request, url);
}

struct HeadRequest::Transfer {
    explicit Transfer(const std::string& url) : url(url), request(PrepareHead(url)) {}

    std::string url;
    std::unique_ptr<Request> request;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    std::optional<CURLcode> result;  ///< Once it has ended.
};

HeadRequest::HeadRequest(const std::string& url) : transfer(std::make_unique<Transfer>(url)) {
    Require(transfer->driver != nullptr, "cannot start a request");
    const CURLMcode added = curl_multi_add_handle(transfer->driver.get(), transfer->request->handle.get());
    Require(added == CURLM_OK, "{}", curl_multi_strerror(added));
}

HeadRequest::~HeadRequest() {
    curl_multi_remove_handle(transfer->driver.get(), transfer->request->handle.get());
}

bool HeadRequest::IsDone() {
    if (transfer->result) return true;
    int running = 0;
    const CURLMcode step = curl_multi_perform(transfer->driver.get(), &running);
    if (step != CURLM_OK) transfer->result = CURLE_FAILED_INIT;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(transfer->driver.get(), &left)) {
        if (message->msg == CURLMSG_DONE) transfer->result = message->data.result;
    }
    return transfer->result.has_value();
}

Response HeadRequest::Answer() const {
    Require(transfer->result.has_value(), "{}: the request has not ended", transfer->url);
    Require(*transfer->result == CURLE_OK, "{}: {}", transfer->url,
            Explain(*transfer->request, *transfer->result));
    return ReadResponse(*transfer->request, transfer->url);
}

void Configure(const NetworkSettings& settings) {
    Service<NetworkSettings>() = settings;
}

}  // namespace Https
