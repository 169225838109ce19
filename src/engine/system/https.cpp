#include "engine/system/https.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace Https {
namespace {

using Request = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

template <class Value>
void Set(const Request& request, CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(request.get(), option, value);
    Require(result == CURLE_OK, "{}", curl_easy_strerror(result));
}

void ChooseAuthorities(const Request& request, const std::filesystem::path& trustedCertificate) {
    if (!trustedCertificate.empty()) {
        Set(request, CURLOPT_CAINFO, trustedCertificate.c_str());
        Set(request, CURLOPT_CAPATH, nullptr);
    } else if (curl_version_info(CURLVERSION_NOW)->capath) {
        // From the system's folder only the one authority needed is read; its bundle is parsed whole.
        Set(request, CURLOPT_CAINFO, nullptr);
    }
}

Response ReadResponse(const Request& request) {
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    Response response{.status = static_cast<int>(status)};
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(request.get(), CURLH_HEADER, -1, header))) {
        response.headers.emplace(LowerCase(header->name), header->value);
    }
    return response;
}

Request PrepareHead(const std::string& url) {
    const NetworkSettings& settings = Service<NetworkSettings>();
    Require(settings.allowed, "the network is switched off");

    Request request(curl_easy_init(), curl_easy_cleanup);
    Require(request, "cannot start a request");
    Set(request, CURLOPT_URL, url.c_str());
    Set(request, CURLOPT_PROTOCOLS_STR, "https");
    Set(request, CURLOPT_NOBODY, 1L);
    // Stated here rather than left to the library's defaults: the peer and its name are checked, and a
    // redirect is itself the answer.
    Set(request, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(request, CURLOPT_SSL_VERIFYHOST, 2L);
    Set(request, CURLOPT_FOLLOWLOCATION, 0L);
    Set(request, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    // Without this a request that has timed out still waits for its name look-up to end.
    Set(request, CURLOPT_QUICK_EXIT, 1L);
    ChooseAuthorities(request, settings.trustedCertificate);
    return request;
}

}  // namespace

std::optional<std::string> Response::Header(const std::string& name) const {
    const auto header = headers.find(LowerCase(name));
    if (header == headers.end()) return std::nullopt;
    return header->second;
}

Response Head(const std::string& url) {
    const Request request = PrepareHead(url);
    const CURLcode result = curl_easy_perform(request.get());
    Require(result == CURLE_OK, "{}: {}", url, curl_easy_strerror(result));
    return ReadResponse(request);
}

struct HeadRequest::Transfer {
    explicit Transfer(const std::string& url) : url(url), request(PrepareHead(url)) {}

    std::string url;
    Request request;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    std::optional<CURLcode> result;  ///< Once it has ended.
};

HeadRequest::HeadRequest(const std::string& url) : transfer(std::make_unique<Transfer>(url)) {
    Require(transfer->driver, "cannot start a request");
    const CURLMcode added = curl_multi_add_handle(transfer->driver.get(), transfer->request.get());
    Require(added == CURLM_OK, "{}", curl_multi_strerror(added));
}

HeadRequest::~HeadRequest() {
    curl_multi_remove_handle(transfer->driver.get(), transfer->request.get());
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
    Require(*transfer->result == CURLE_OK, "{}: {}", transfer->url, curl_easy_strerror(*transfer->result));
    return ReadResponse(transfer->request);
}

void Configure(const NetworkSettings& settings) {
    Service<NetworkSettings>() = settings;
}

}  // namespace Https
