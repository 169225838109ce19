#include <thread>

#include <unistd.h>

#include "benchmarks.h"
#include "engine/app/engine.h"
#include "engine/core/error.h"
#include "engine/core/stopwatch.h"
#include "engine/system/https.h"
#include "figures.h"
#include "race_pool.h"
#include "support/tls/loopback.h"
#include "support/tls/tls_server.h"

namespace {

using namespace std::chrono_literals;

constexpr int kLaterRequests = 30;

bool IsRefused(const std::function<Https::Response()>& answer) {
    try {
        answer();
        return false;
    } catch (const Error& failure) {
        return std::string_view(failure.what()).find("certificate") != std::string_view::npos;
    }
}

/// The time of each call that the frames make while the later requests go on, each taken further once a
/// frame, as the day clock takes them.
std::vector<double> PollsOfLaterRequests(const TlsServer& portal) {
    std::vector<double> polls;
    for (int i = 0; i < kLaterRequests; ++i) {
        const Stopwatch start;
        Https::HeadRequest request(portal.Url());
        polls.push_back(start.Milliseconds());
        for (bool done = false; !done; std::this_thread::sleep_for(1ms)) {
            const Stopwatch poll;
            done = request.IsDone();
            polls.push_back(poll.Milliseconds());
        }
        Require(IsRefused([&] { return request.Answer(); }), "the portal's certificate was not refused");
    }
    return polls;
}

void PrintPolls(const std::string& what, const std::vector<double>& polls) {
    PrintFigure(fmt::format("{}, slowest poll of {}", what, polls.size()), Percentile(polls, 1), "ms");
    PrintFigure(fmt::format("{}, median poll", what), Percentile(polls, 0.5), "ms");
}

void MeasureBehindAPortal(const std::filesystem::path& folder) {
    // Behind a portal, whose certificate the system's authorities refuse, as the day clock asks for the time:
    // the first request waited for, the later ones taken further once a frame.
    TlsServer portal(folder);
    portal.Answer("200 OK", {"Date: Sat, 09 Mar 2024 12:00:00 GMT"});
    const Engine engine({.network = {.allowed = true}});

    const Stopwatch first;
    Require(IsRefused([&] { return Https::Head(portal.Url()); }), "the portal's certificate was not refused");
    PrintFigure("time request behind a portal, the first, waited for", first.Milliseconds(), "ms");
    PrintPolls("later time requests behind a portal", PollsOfLaterRequests(portal));
}

void MeasureAPortalAfterNoNetwork(const std::filesystem::path& folder) {
    // No network at launch: the first request gets no further than its connection, so the first handshake is
    // a later one's.
    TlsServer portal(folder);
    portal.Answer("200 OK", {"Date: Sat, 09 Mar 2024 12:00:00 GMT"});
    const int closed = Loopback::Listen("127.0.0.1", 0, 1);
    const std::string nowhere = "https://" + Loopback::Host("127.0.0.1", Loopback::PortOf(closed)) + "/";
    close(closed);
    const Engine engine({.network = {.allowed = true}});

    const Stopwatch first;
    Require(!IsRefused([&] { return Https::Head(nowhere); }), "the first request reached a handshake");
    PrintFigure("time request of an offline launch, waited for", first.Milliseconds(), "ms");
    PrintPolls("later requests after an offline launch", PollsOfLaterRequests(portal));
}

}  // namespace

void BenchNetwork() {
    const std::filesystem::path folder = PrivateFolder("vortano-bench");
    MeasureBehindAPortal(folder);
    MeasureAPortalAfterNoNetwork(folder);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
