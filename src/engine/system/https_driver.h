#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "engine/core/error.h"

namespace Https {

class Driver;

/// Answers of name look-ups, kept for the transfers that share them, and gone with the last of those.
using Names = std::shared_ptr<CURLSH>;

/// A book of names that nothing else reads. Throws if the library cannot make one.
Names NewNames();

/// One transfer of the library's, with room for it to say what went wrong in its own words.
class Transfer {
public:
    /// Throws if the library cannot make one.
    Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    /// Stops it if it is still running, and leaves the driver with nothing of it.
    ~Transfer();

    CURL* Handle() const { return handle.get(); }
    /// Throws if the library refuses the option.
    template <class Value>
    void Set(CURLoption option, Value value);

    /// Makes it look names up in `book`, and keep what it finds there.
    void ShareNames(Names book);
    /// Makes it end as soon as its name has been looked up, without connecting anywhere. The answer stays
    /// in its book of names, where the transfers that share it find it.
    void EndOnceLookedUp();
    bool IsLookUp() const { return isLookUp; }
    bool IsLookedUp() const { return isLookedUp; }

    bool IsRunning() const { return driver != nullptr; }
    /// Once it has ended.
    std::optional<CURLcode> Result() const { return result; }
    /// The library's words for the result, and its details if it gave any.
    std::string Explanation() const;

private:
    friend class Driver;

    static curl_socket_t RefuseSocket(void* transfer, curlsocktype purpose, curl_sockaddr* address);

    Names names;  ///< Outlives the handle, which uses it until its end.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle;
    std::array<char, CURL_ERROR_SIZE> failure{};
    bool isLookUp = false;
    bool isLookedUp = false;
    std::optional<CURLcode> result;
    Driver* driver = nullptr;  ///< While it runs there.
};

/// The run's one multi handle, which drives every transfer, so that no transfer needs a thread of ours.
class Driver {
public:
    Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Stops what still runs, without waiting for a name look-up to end.
    ~Driver();

    void Start(Transfer& transfer);
    /// Takes a transfer off before it has ended.
    void Stop(Transfer& transfer);
    /// Takes every transfer as far as it goes without waiting, and notes the result of each that has ended.
    void Advance();
    /// Until a transfer has something to do, or at most `longest`.
    void Wait(std::chrono::milliseconds longest);
    /// Keeps a transfer that nobody waits for any more until it has ended by itself.
    void Abandon(std::unique_ptr<Transfer> transfer);
    /// Whether a name look-up is under way, abandoned or not.
    bool IsLookingUp() const;

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi;
    std::set<Transfer*> running;
    std::vector<std::unique_ptr<Transfer>> abandoned;
};

/// The run's driver.
Driver& TheDriver();

template <class Value>
void Transfer::Set(CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(handle.get(), option, value);
    if (result != CURLE_OK) Fail("{}", curl_easy_strerror(result));
}

}  // namespace Https
