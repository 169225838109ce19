#include "engine/system/https.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/system/https_exchange.h"

namespace Https {
namespace {

/// The longest that the first request sleeps between two looks at its transfers. The library does not
/// always wake itself when an address has had its time and the next one should be tried.
constexpr std::chrono::milliseconds kLongestSleep{5};

/// Whether the player has asked to quit, as far as the engine can tell while a request is waited for.
struct Quitting {
    std::function<bool()> holds = [] { return false; };
};

}  // namespace

std::optional<std::string> Response::Header(const std::string& name) const {
    const auto header = headers.find(LowerCase(name));
    if (header == headers.end()) return std::nullopt;
    return header->second;
}

Response Head(const std::string& url) {
    Exchange exchange(url);
    const Quitting& quitting = Service<Quitting>();
    while (!exchange.IsDone()) {
        if (quitting.holds()) Fail("{}: given up, the player is quitting", url);
        TheDriver().Wait(std::clamp(exchange.Left(), std::chrono::milliseconds(1), kLongestSleep));
    }
    return exchange.Answer();
}

HeadRequest::HeadRequest(const std::string& url) : exchange(std::make_unique<Exchange>(url)) {}

HeadRequest::~HeadRequest() = default;

bool HeadRequest::IsDone() {
    return exchange->IsDone();
}

Response HeadRequest::Answer() const {
    return exchange->Answer();
}

void Configure(const NetworkSettings& settings) {
    Service<NetworkSettings>() = settings;
}

void SetQuitting(std::function<bool()> isQuitting) {
    Service<Quitting>().holds = std::move(isQuitting);
}

}  // namespace Https
