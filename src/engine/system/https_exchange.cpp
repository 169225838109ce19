#include "engine/system/https_exchange.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/system/https_proxy.h"

namespace Https {
namespace {

/// As good as never, for a name look-up, which the system's resolver ends in its own time.
constexpr long kNeverMilliseconds = INT_MAX;

/// What the look-ups and the request share: the same address and book of names, on a connection of their
/// own that nobody uses after them.
void SetCommon(Transfer& transfer, const std::string& url, const Names& names) {
    transfer.ShareNames(names);
    transfer.Set(CURLOPT_URL, url.c_str());
    transfer.Set(CURLOPT_PROTOCOLS_STR, "https");
    transfer.Set(CURLOPT_NOBODY, 1L);
    transfer.Set(CURLOPT_FRESH_CONNECT, 1L);
    transfer.Set(CURLOPT_FORBID_REUSE, 1L);
    // Without this a transfer that ends before its name look-up waits for it.
    transfer.Set(CURLOPT_QUICK_EXIT, 1L);
    transfer.Set(CURLOPT_USERAGENT, "Vortano");
}

}  // namespace

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Exchange::Exchange(const std::string& url) : url(url), timeout(Service<NetworkSettings>().timeout) {
    const NetworkSettings& settings = Service<NetworkSettings>();
    Require(settings.allowed, "the network is switched off");
    // Nothing in it can end the request's line early and start a header of its own.
    const bool isPrintable = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c != 0x7f; });
    Require(isPrintable, "an address cannot hold spaces or control characters");
    Driver& driver = TheDriver();
    driver.Advance();
    // Each look-up that never ends would hold a thread and a file of the library's.
    Require(!driver.IsLookingUp(), "{}: the name look-up of an earlier request has not ended yet", url);

    deadline = Clock::now() + timeout;
    authorities = TrustedAuthorities(settings);
    names = NewNames();
    // Through the proxy, if any, the name looked up is the proxy's; the server's is looked up too where the
    // library would look it up on the way, beyond the reach of the driver.
    LookUp(true);
    if (LooksUpTheServerOnTheWay(url)) LookUp(false);
}

Exchange::~Exchange() {
    for (std::unique_ptr<Transfer>& lookUp : lookUps) {
        if (lookUp->IsRunning()) TheDriver().Abandon(std::move(lookUp));
    }
}

bool Exchange::IsDone() {
    // A transfer that starts here is first taken further on the next call, so that one call never holds
    // more than one step of a handshake.
    if (!isDone) {
        TheDriver().Advance();
        MoveOn();
    }
    return isDone;
}

std::chrono::milliseconds Exchange::Left() const {
    return std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
}

void Exchange::LookUp(bool throughTheProxy) {
    auto& lookUp = lookUps.emplace_back(std::make_unique<Transfer>());
    SetCommon(*lookUp, url, names);
    if (!throughTheProxy) lookUp->Set(CURLOPT_PROXY, "");
    lookUp->Set(CURLOPT_CONNECTTIMEOUT_MS, kNeverMilliseconds);
    lookUp->EndOnceLookedUp();
    TheDriver().Start(*lookUp);
}

void Exchange::MoveOn() {
    if (!lookUps.empty()) {
        const auto failed = std::ranges::find_if(
            lookUps, [](const auto& lookUp) { return lookUp->Result() && !lookUp->IsLookedUp(); });
        if (failed != lookUps.end()) return Fail((*failed)->Explanation());
        if (!std::ranges::all_of(lookUps, [](const auto& lookUp) { return lookUp->Result().has_value(); })) {
            if (Left().count() > 0) return;
            return Fail(fmt::format("Timeout: the name look-up has not ended within {} ms", timeout.count()));
        }
        lookUps.clear();
        return Ask();
    }
    const std::optional<CURLcode> result = asking->Result();
    if (!result) return;
    if (*result != CURLE_OK) return Fail(asking->Explanation());
    isDone = true;
}

void Exchange::Ask() {
    asking = std::make_unique<Transfer>();
    SetCommon(*asking, url, names);
    // Stated here rather than left to the library's defaults: the peer and its name are checked, and a
    // redirect is itself the answer.
    asking->Set(CURLOPT_SSL_VERIFYPEER, 1L);
    asking->Set(CURLOPT_SSL_VERIFYHOST, 2L);
    asking->Set(CURLOPT_FOLLOWLOCATION, 0L);
    Trust(*asking, authorities);
    // The key exchanges that cost a frame least first, whatever a machine's defaults prefer: a larger curve
    // takes milliseconds of the frame at each step of the handshake. The larger ones stay on the list for the
    // servers whose certificate is made for one of them.
    asking->Set(CURLOPT_SSL_EC_CURVES, "X25519:P-256:P-384:P-521");
    // For the rest of the exchange: connection, handshake and answer, however the server sends.
    asking->Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long>(Left().count(), 1)));
    asking->Set(CURLOPT_HEADERFUNCTION, OnHeaderLine);
    asking->Set(CURLOPT_HEADERDATA, this);
    TheDriver().Start(*asking);
}

void Exchange::Fail(const std::string& why) {
    failure = fmt::format("{}: {}", url, why);
    isDone = true;
}

std::size_t Exchange::OnHeaderLine(char* text, std::size_t size, std::size_t count, void* exchange) {
    const std::string_view line(text, size * count);
    static_cast<Exchange*>(exchange)->isHeadComplete = line == "\r\n" || line == "\n";
    return line.size();
}

Response Exchange::Answer() const {
    Require(isDone, "{}: the request has not ended", url);
    if (failure) throw Error(*failure);
    Require(isHeadComplete, "{}: the answer was cut off before its head ended", url);
    long status = 0;
    curl_easy_getinfo(asking->Handle(), CURLINFO_RESPONSE_CODE, &status);
    Response response{.status = static_cast<int>(status)};
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(asking->Handle(), CURLH_HEADER, -1, header))) {
        response.headers.emplace(LowerCase(header->name), header->value);
    }
    return response;
}

}  // namespace Https
