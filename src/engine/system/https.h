#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

/// Whether, and on what terms, a run may make requests.
struct NetworkSettings {
    bool allowed = false;
    std::chrono::milliseconds timeout{1000};   ///< For a whole request, the name look-up included.
    std::filesystem::path trustedCertificate;  ///< A PEM file to trust in place of the system's authorities.
};

/// A client that verifies certificates and follows no redirects. A request's name look-up that has not
/// ended when its time is up goes on to its end, and no other request starts until it has.
namespace Https {

class Exchange;

struct Response {
    int status = 0;
    std::map<std::string, std::string> headers;  ///< By lower-case name.

    /// The case of `name` does not matter.
    std::optional<std::string> Header(const std::string& name) const;
};

/// Sends a HEAD request and waits for the answer, whatever its status. Throws if there is none, if the run
/// may not use the network, while the name look-up of an earlier request goes on, or once the player quits.
Response Head(const std::string& url);

/// A HEAD request that goes on while the game does: the frame never waits for it.
class HeadRequest {
public:
    /// Sends the request. Throws if the run may not use the network, or while the name look-up of an earlier
    /// request goes on.
    explicit HeadRequest(const std::string& url);
    HeadRequest(const HeadRequest&) = delete;
    HeadRequest& operator=(const HeadRequest&) = delete;
    ~HeadRequest();

    /// Takes the request as far as it goes without waiting, and tells whether it has ended.
    bool IsDone();
    /// The answer of a request that is done, whatever its status. Throws if there is none.
    Response Answer() const;

private:
    std::unique_ptr<Exchange> exchange;
};

/// Called by the engine.
void Configure(const NetworkSettings& settings);
/// Called by the engine: a request that is waited for gives up as soon as `isQuitting` holds.
void SetQuitting(std::function<bool()> isQuitting);

}  // namespace Https
