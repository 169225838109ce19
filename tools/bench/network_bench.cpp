#include <thread>

#include "benchmarks.h"
#include "engine/app/engine.h"
#include "engine/core/error.h"
#include "engine/core/stopwatch.h"
#include "engine/system/https.h"
#include "figures.h"
#include "race_pool.h"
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

void MeasureBehindAPortal(const std::filesystem::path& folder) {
    // Behind a portal, whose certificate the system's authorities refuse, as the day clock asks for the time:
    // the first request waited for, the later ones taken further once a frame.
    TlsServer portal(folder);
    portal.Answer("200 OK", {"Date: Sat, 09 Mar 2024 12:00:00 GMT"});
    const Engine engine({.network = {.allowed = true}});

    const Stopwatch first;
    Require(IsRefused([&] { return Https::Head(portal.Url()); }), "the portal's certificate was not refused");
    PrintFigure("time request behind a portal, the first, waited for", first.Milliseconds(), "ms");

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
    PrintFigure(fmt::format("later time requests behind a portal, slowest poll of {}", polls.size()),
                Percentile(polls, 1), "ms");
    PrintFigure("later time requests behind a portal, median poll", Percentile(polls, 0.5), "ms");
}

}  // namespace

void BenchNetwork() {
    const std::filesystem::path folder = PrivateFolder("vortano-bench");
    MeasureBehindAPortal(folder);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
