#include "engine/system/https.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/system/https_exchange.h"

namespace Https {
namespace {

/// The longest that the first request sleeps between two looks at its transfers. The library does not
/// always wake itself when an address has had its time and the next one should be tried.
constexpr std::chrono::milliseconds kLongestSleep{5};

}  // namespace

std::optional<std::string> Response::Header(const std::string& name) const {
    const auto header = headers.find(LowerCase(name));
    if (header == headers.end()) return std::nullopt;
    return header->second;
}

Response Head(const std::string& url) {
    Exchange exchange(url);
    while (!exchange.IsDone()) {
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

}  // namespace Https
