#include "engine/system/https_driver.h"

#include <algorithm>

#include "engine/core/service.h"

namespace Https {
namespace {

void StartLibrary() {
    // Once, before anything else of it: the library's set-up is not safe to race.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Require(started == CURLE_OK, "cannot start the network library: {}", curl_easy_strerror(started));
}

CURLM* StartedMulti() {
    StartLibrary();
    return curl_multi_init();
}

CURL* StartedEasy() {
    StartLibrary();
    return curl_easy_init();
}

}  // namespace

Names NewNames() {
    StartLibrary();
    Names names(curl_share_init(), curl_share_cleanup);
    Require(names != nullptr, "cannot start a request");
    const CURLSHcode shared = curl_share_setopt(names.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    Require(shared == CURLSHE_OK, "{}", curl_share_strerror(shared));
    return names;
}

Transfer::Transfer() : handle(StartedEasy(), curl_easy_cleanup) {
    Require(handle != nullptr, "cannot start a request");
    Set(CURLOPT_ERRORBUFFER, failure.data());
    Set(CURLOPT_PRIVATE, this);
}

Transfer::~Transfer() {
    if (driver) driver->Stop(*this);
}

void Transfer::ShareNames(Names book) {
    Set(CURLOPT_SHARE, book.get());
    names = std::move(book);
}

void Transfer::EndOnceLookedUp() {
    isLookUp = true;
    Set(CURLOPT_OPENSOCKETFUNCTION, RefuseSocket);
    Set(CURLOPT_OPENSOCKETDATA, this);
}

curl_socket_t Transfer::RefuseSocket(void* transfer, curlsocktype, curl_sockaddr*) {
    static_cast<Transfer*>(transfer)->isLookedUp = true;
    return CURL_SOCKET_BAD;
}

std::string Transfer::Explanation() const {
    const std::string details = failure.data();
    const char* words = result ? curl_easy_strerror(*result) : "not ended";
    if (details.empty()) return words;
    return fmt::format("{}: {}", words, details);
}

Driver::Driver() : multi(StartedMulti(), curl_multi_cleanup) {
    Require(multi != nullptr, "cannot start a request");
}

Driver::~Driver() {
    // A transfer that outlives the run, as a request held by an object that quitting destroys later may,
    // finds itself stopped already.
    while (!running.empty()) Stop(**running.begin());
}

void Driver::Start(Transfer& transfer) {
    const CURLMcode added = curl_multi_add_handle(multi.get(), transfer.Handle());
    Require(added == CURLM_OK, "{}", curl_multi_strerror(added));
    transfer.driver = this;
    running.insert(&transfer);
}

void Driver::Stop(Transfer& transfer) {
    curl_multi_remove_handle(multi.get(), transfer.Handle());
    transfer.driver = nullptr;
    running.erase(&transfer);
}

void Driver::Advance() {
    int stillRunning = 0;
    const CURLMcode step = curl_multi_perform(multi.get(), &stillRunning);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->result = message->data.result;
        Stop(*transfer);
    }
    if (step != CURLM_OK) {
        // The library can take none of them further: they end here.
        while (!running.empty()) {
            Transfer& transfer = **running.begin();
            transfer.result = CURLE_FAILED_INIT;
            Stop(transfer);
        }
    }
    std::erase_if(abandoned, [](const auto& transfer) { return !transfer->IsRunning(); });
}

void Driver::Wait(std::chrono::milliseconds longest) {
    curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

void Driver::Abandon(std::unique_ptr<Transfer> transfer) {
    if (transfer->IsRunning()) abandoned.push_back(std::move(transfer));
}

bool Driver::IsLookingUp() const {
    return std::ranges::any_of(running, &Transfer::IsLookUp);
}

Driver& TheDriver() {
    return Service<Driver>();
}

}  // namespace Https
