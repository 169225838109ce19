#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/https.h"
#include "engine/system/https_authorities.h"
#include "engine/system/https_driver.h"

namespace Https {

/// One HEAD request on the run's driver, within one deadline. First every name that the library will look
/// up here is looked up, on transfers of their own that nothing ends early, into a book of names that the
/// request alone keeps: so each request asks for the addresses anew, and the server is then asked without a
/// look-up of its own. A look-up still running at the deadline fails the request but goes on to its end,
/// and no request starts before it has.
class Exchange {
public:
    /// Throws if the run may not use the network, if `url` cannot be sent, or while a name look-up is under
    /// way.
    explicit Exchange(const std::string& url);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange();

    /// Takes it as far as it goes without waiting, and tells whether it has ended.
    bool IsDone();
    /// What is left of the time allowed.
    std::chrono::milliseconds Left() const;
    /// The answer of a request that is done, whatever its status. Throws if there is none.
    Response Answer() const;

private:
    using Clock = std::chrono::steady_clock;

    void LookUp(bool throughTheProxy);
    /// Starts what comes next, if anything does, or ends.
    void MoveOn();
    void Ask();
    void Fail(const std::string& why);

    static std::size_t OnHeaderLine(char* text, std::size_t size, std::size_t count, void* exchange);

    std::string url;
    std::chrono::milliseconds timeout;
    Clock::time_point deadline;
    Authorities authorities;  ///< Outlive the transfer that asks.
    Names names;
    std::vector<std::unique_ptr<Transfer>> lookUps;
    std::unique_ptr<Transfer> asking;
    /// Whether the last line of the answer so far is the blank one that ends a head. The library takes a
    /// head that the connection's end cuts short as whole.
    bool isHeadComplete = false;
    bool isDone = false;
    std::optional<std::string> failure;
};

/// Header names are kept in lower case, which is how they are looked for.
std::string LowerCase(std::string text);

}  // namespace Https
