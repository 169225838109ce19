#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <future>
#include <ranges>
#include <thread>

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/stopwatch.h"
#include "engine/system/https.h"
#include "made_up_names.h"
#include "opened_files.h"
#include "support/engine_test.h"
#include "support/tls/black_hole.h"
#include "support/tls/connect_proxy.h"
#include "support/tls/loopback.h"
#include "support/tls/socks_proxy.h"
#include "support/tls/tls_server.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// How many entries a folder of the process's own, such as "/proc/self/task", has.
int CountOf(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

/// Where the network library was built to find the system's authorities: a bundle and a folder, if any.
std::vector<std::filesystem::path> BuiltInAuthorities() {
    CURL* fresh = curl_easy_init();
    std::vector<std::filesystem::path> places;
    for (const CURLINFO where : {CURLINFO_CAINFO, CURLINFO_CAPATH}) {
        const char* path = nullptr;
        if (curl_easy_getinfo(fresh, where, &path) == CURLE_OK && path) places.emplace_back(path);
    }
    curl_easy_cleanup(fresh);
    return places;
}

class HttpsTest : public EngineTest {
protected:
    ~HttpsTest() override {
        for (const auto& [name, value] : std::views::reverse(earlierEnvironment)) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            if (!value) unsetenv(name.c_str());
        }
    }

    /// Until the test ends; `value` null removes the variable.
    void SetEnvironment(const std::string& name, const char* value) {
        const char* earlier = std::getenv(name.c_str());
        earlierEnvironment.emplace_back(name, earlier ? std::optional<std::string>(earlier) : std::nullopt);
        if (value) setenv(name.c_str(), value, 1);
        if (!value) unsetenv(name.c_str());
    }

    /// The long time-out keeps a busy machine from failing a test.
    void Trust(const std::filesystem::path& certificate, std::chrono::milliseconds timeout = 30s) {
        Relaunch({.network = {.allowed = true, .timeout = timeout, .trustedCertificate = certificate}});
    }

    /// How many clients either proxy has served.
    template <class Proxy>
    static std::size_t RequestsOf(const std::array<Proxy, 2>& proxies) {
        return proxies[0].Requests().size() + proxies[1].Requests().size();
    }

    static std::string FailureOf(const std::string& url) {
        try {
            return fmt::format("answered {}", Https::Head(url).status);
        } catch (const Error& failure) {
            return failure.what();
        }
    }

    /// The same through a request that goes on while the game does, taken further once a millisecond.
    static std::string LaterFailureOf(const std::string& url) {
        try {
            Https::HeadRequest request(url);
            while (!request.IsDone()) std::this_thread::sleep_for(1ms);
            return fmt::format("answered {}", request.Answer().status);
        } catch (const Error& failure) {
            return failure.what();
        }
    }

    /// Makes a first request for `url`, whose look-up hangs (that of its own name or of its proxy's), give
    /// up, then asks for it once a period: each later request must be refused at once, and none may hold a
    /// thread or a file more.
    void ExpectAHungLookUpToHoldBackLaterRequests(MadeUpNames& names, const std::string& url) {
        server.Answer("200 OK");
        Trust(server.Certificate(), 100ms);
        // A request that waited for the look-up itself would not end: the look-up is let go long after the
        // time allowed, and the test fails.
        std::promise<void> firstEnded;
        std::atomic<bool> isLetGo = false;
        std::thread guard([&names, &isLetGo, ended = firstEnded.get_future()] {
            if (ended.wait_for(10s) == std::future_status::ready) return;
            isLetGo = true;
            names.Release();
        });
        const std::string first = FailureOf(url);
        firstEnded.set_value();
        guard.join();
        ASSERT_FALSE(isLetGo) << "the first request waited for the look-up, and ended with: " << first;
        EXPECT_THAT(first, HasSubstr("Timeout"));
        const int threads = CountOf("/proc/self/task");
        const int files = CountOf("/proc/self/fd");
        int refused = 0;
        std::string answer;
        for (int period = 0; period < 20; ++period) {
            refused += (answer = LaterFailureOf(url)).find("look-up") != std::string::npos;
        }
        EXPECT_EQ(refused, 20) << "requests refused of 20, the last with: " << answer;
        EXPECT_EQ(CountOf("/proc/self/task"), threads);
        EXPECT_EQ(CountOf("/proc/self/fd"), files);
        EXPECT_EQ(names.Hanging(), 1);
    }

    /// Lets the look-ups that hang go: a request asked directly is then answered, once the run has heard of
    /// their end, a moment after they have returned. It has time enough for a handshake on a busy machine.
    void ExpectTheHoldBackToEndWithTheLookUp(MadeUpNames& names) {
        names.Release();
        SetEnvironment("https_proxy", nullptr);
        Https::Configure({.allowed = true, .timeout = 30s, .trustedCertificate = server.Certificate()});
        std::string afterwards;
        for (int tries = 0; tries < 1000; ++tries, std::this_thread::sleep_for(1ms)) {
            if ((afterwards = LaterFailureOf(server.Url())).find("look-up") == std::string::npos) break;
        }
        EXPECT_EQ(afterwards, "answered 200");
    }

    TlsServer server{TempFolder()};

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> earlierEnvironment;
};

TEST_F(HttpsTest, ReadsTheStatusAndHeadersOfAHeadRequest) {
    Trust(server.Certificate());
    server.Answer("200 OK", {"DATE:  Sat, 09 Mar 2024 12:00:00 GMT ", "Content-Length: 500"});
    const Https::Response response = Https::Head(server.Url());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Header("Date"), "Sat, 09 Mar 2024 12:00:00 GMT");
    EXPECT_EQ(response.Header("Location"), std::nullopt);
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD / HTTP/1.1"));
}

TEST_F(HttpsTest, ARedirectIsItselfTheAnswer) {
    Trust(server.Certificate());
    server.Answer("302 Found", {"Location: /elsewhere"});
    EXPECT_EQ(Https::Head(server.Url()).status, 302);
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(HttpsTest, GivesUpOnASilentServer) {
    Trust(server.Certificate(), NetworkSettings().timeout);
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("Timeout"));
}

TEST_F(HttpsTest, ASlowLookUpLeavesTheServerWhatIsLeftOfTheTimeAllowed) {
    MadeUpNames names;
    names.Add("slow.test", {"127.0.0.1"});
    names.Delay("slow.test", 1200ms);
    TlsServer silent(TempFolder(), "slow.test");
    Trust(silent.Certificate(), 2s);
    const Stopwatch watch;
    EXPECT_THAT(FailureOf(fmt::format("https://slow.test:{}/", silent.Port())), HasSubstr("Timeout"));
    // The whole time again, after the look-up, would take it to 3.2 s.
    EXPECT_LT(watch.Milliseconds(), 2600);
}

TEST_F(HttpsTest, ADeadFirstAddressLeavesTimeForALiveSecondOne) {
    // The name stands for 127.0.0.1 first, then for ::1. The port that the server finds free on ::1 may be
    // taken on 127.0.0.1, by a connection of another test's.
    std::optional<TlsServer> live;
    std::optional<BlackHole> dead;
    for (int tries = 1; !dead; ++tries) {
        live.emplace(TempFolder(), "localhost", "::1");
        try {
            dead.emplace("127.0.0.1", live->Port());
        } catch (const Error&) {
            if (tries == 20) throw;
        }
    }
    live->Answer("200 OK");
    Trust(live->Certificate(), 3s);
    EXPECT_EQ(FailureOf(fmt::format("https://localhost:{}/", live->Port())), "answered 200");
}

TEST_F(HttpsTest, ADeadFirstAddressLeavesTimeForALiveSecondOneOfTheSameFamily) {
    MadeUpNames names;
    names.Add("dead-then-live.test", {"127.0.0.2", "127.0.0.1"});
    TlsServer live(TempFolder(), "dead-then-live.test");
    const BlackHole dead("127.0.0.2", live.Port());
    live.Answer("200 OK");
    Trust(live.Certificate(), NetworkSettings().timeout);
    const std::string url = fmt::format("https://dead-then-live.test:{}/", live.Port());

    int answered = 0;
    for (int request = 0; request < 10; ++request) answered += FailureOf(url) == "answered 200";
    EXPECT_EQ(answered, 10);
    EXPECT_EQ(LaterFailureOf(url), "answered 200");
}

// As behind a portal whose resolver answers otherwise once the player has logged in, or on a new network.
TEST_F(HttpsTest, EachRequestLooksItsNameUpOnceAndGoesWhereTheAnswerSaysNow) {
    MadeUpNames names;
    TlsServer moved(TempFolder(), "moves.test");
    moved.Answer("200 OK");
    Trust(moved.Certificate());
    const std::string url = fmt::format("https://moves.test:{}/", moved.Port());
    names.Add("moves.test", {"127.0.0.2"});
    EXPECT_THAT(FailureOf(url), HasSubstr("Couldn't connect"));
    names.Add("moves.test", {"127.0.0.1"});
    EXPECT_EQ(LaterFailureOf(url), "answered 200");
    EXPECT_EQ(FailureOf(url), "answered 200");
    EXPECT_EQ(names.LookUps("moves.test"), 3);
}

TEST_F(HttpsTest, ALookUpThatNeverEndsHoldsBackNewRequestsWithoutAThreadOrAFileMore) {
    MadeUpNames names;
    names.Hang("hangs.test");
    const std::string url = fmt::format("https://hangs.test:{}/", server.Port());
    ExpectAHungLookUpToHoldBackLaterRequests(names, url);
    EXPECT_THAT(server.Requests(), IsEmpty());
    ExpectTheHoldBackToEndWithTheLookUp(names);

    // A run ends without waiting for one, as the game quits.
    names.Hang("hangs.test");
    Https::Configure({.allowed = true, .timeout = 100ms, .trustedCertificate = server.Certificate()});
    EXPECT_THAT(FailureOf(url), HasSubstr("Timeout"));
    Trust(server.Certificate());
    EXPECT_EQ(LaterFailureOf(server.Url()), "answered 200");
}

// A socks proxy of a kind that is given addresses, whatever the spelling of its kind: the server's name is
// looked up here, after the proxy's.
TEST_F(HttpsTest, ALookUpThatNeverEndsHoldsBackNewRequestsThroughASocksProxyToo) {
    const SocksProxy socks4(SocksProxy::Kind::Socks4, {});
    const SocksProxy socks5;
    MadeUpNames names;
    for (const char* exempt : {"no_proxy", "NO_PROXY"}) SetEnvironment(exempt, nullptr);
    const std::string url = fmt::format("https://hangs.test:{}/", server.Port());
    for (const auto& [scheme, proxy] :
         {std::pair{"socks", &socks4}, std::pair{"SOCKS", &socks4}, std::pair{"socks4", &socks4},
          std::pair{"SOCKS4", &socks4}, std::pair{"socks5", &socks5}, std::pair{"SOCKS5", &socks5}}) {
        SCOPED_TRACE(scheme);
        names.Hang("hangs.test");
        SetEnvironment("https_proxy", fmt::format("{}://{}", scheme, proxy->Host()).c_str());
        ExpectAHungLookUpToHoldBackLaterRequests(names, url);
        ExpectTheHoldBackToEndWithTheLookUp(names);
    }
    EXPECT_THAT(socks4.Requests(), IsEmpty());
    EXPECT_THAT(socks5.Requests(), IsEmpty());
}

// Where a request would go is found without a look-up of the proxy's own name, which the request then looks
// up as it would any other: one that never ends holds back new requests, and never the game.
TEST_F(HttpsTest, ALookUpOfTheProxysNameThatNeverEndsHoldsBackNewRequestsOfAnyKind) {
    const SocksProxy socks;
    MadeUpNames names;
    names.Add("proxied.test", {"127.0.0.1"});
    for (const char* exempt : {"no_proxy", "NO_PROXY"}) SetEnvironment(exempt, nullptr);
    const std::string url = fmt::format("https://proxied.test:{}/", server.Port());
    for (const char* scheme :
         {"socks://", "socks4://", "socks4a://", "socks5://", "socks5h://", "http://", "https://", ""}) {
        SCOPED_TRACE(scheme);
        names.Hang("hangs.test");
        SetEnvironment("https_proxy", fmt::format("{}hangs.test:{}", scheme, socks.Port()).c_str());
        ExpectAHungLookUpToHoldBackLaterRequests(names, url);
        ExpectTheHoldBackToEndWithTheLookUp(names);
    }
    EXPECT_THAT(socks.Requests(), IsEmpty());
    EXPECT_EQ(names.LookUps("proxied.test"), 3) << "once for each kind that is given addresses";
}

// As the game quits: the request goes with the object that made it, before the run ends or after.
TEST_F(HttpsTest, ARunEndsAtOnceWhateverItsRequestsAreDoing) {
    MadeUpNames names;
    names.Hang("hangs.test");
    const BlackHole dead("127.0.0.2", server.Port());
    // Takes connections into its queue and never answers their handshake.
    const int mute = Loopback::Listen("127.0.0.1", 0, SOMAXCONN);
    struct Stage {
        const char* doing;
        std::string url;
    };
    for (const Stage& stage :
         {Stage{"looking up", fmt::format("https://hangs.test:{}/", server.Port())},
          Stage{"connecting", fmt::format("https://127.0.0.2:{}/", server.Port())},
          Stage{"handshaking",
                fmt::format("https://{}/", Loopback::Host("127.0.0.1", Loopback::PortOf(mute)))},
          Stage{"waiting for the answer", server.Url()}}) {
        for (const bool requestFirst : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, the request ending {} the run", stage.doing,
                                     requestFirst ? "before" : "after"));
            Trust(server.Certificate());
            auto request = std::make_unique<Https::HeadRequest>(stage.url);
            for (int poll = 0; poll < 20; ++poll, std::this_thread::sleep_for(1ms)) {
                ASSERT_FALSE(request->IsDone());
            }
            if (requestFirst) request.reset();
            Relaunch();
        }
    }
    close(mute);
}

TEST_F(HttpsTest, ARequestThatIsWaitedForGivesUpOnceThePlayerQuits) {
    Trust(server.Certificate());
    int looks = 0;
    Https::SetQuitting([&] { return ++looks > 3; });
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("quitting"));
}

TEST_F(HttpsTest, TheTimeOutHoldsWhileTheServerKeepsSending) {
    server.Trickle();
    Trust(server.Certificate(), NetworkSettings().timeout);
    const Stopwatch watch;
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("Timeout"));
    EXPECT_LT(watch.Milliseconds(), 5 * NetworkSettings().timeout.count()) << "five times the time allowed";
}

TEST_F(HttpsTest, RefusesAnAnswerCutOffWithOrWithoutTheSessionsClose) {
    Trust(server.Certificate());
    for (const bool closingTheSession : {true, false}) {
        server.CutOff(closingTheSession);
        EXPECT_THAT(FailureOf(server.Url()), HasSubstr("cut off")) << closingTheSession;
    }
}

TEST_F(HttpsTest, RefusesAnUnknownCertificateAWrongNamePlainHttpAndAForgedLine) {
    TlsServer impostor(TempFolder(), "127.0.0.2");
    TlsServer misnamed(TempFolder(), "elsewhere.invalid");
    impostor.Answer("200 OK");
    misnamed.Answer("200 OK");
    server.Answer("200 OK");

    Trust("");
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("certificate"));
    Trust(impostor.Certificate());
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("certificate"));
    EXPECT_THAT(FailureOf(impostor.Url()), HasSubstr("certificate"));
    Trust(misnamed.Certificate());
    EXPECT_THAT(FailureOf(fmt::format("https://localhost:{}/", misnamed.Port())), HasSubstr("certificate"));
    EXPECT_THAT(FailureOf("http://" + server.Host()), HasSubstr("Unsupported protocol"));
    for (const std::string& forged : {server.Url() + " HTTP/1.1\r\nHost: elsewhere", server.Url() + "a b",
                                      server.Url() + "a\tb", server.Url() + "a\x7f"}) {
        EXPECT_THAT(FailureOf(forged), HasSubstr("control characters")) << forged;
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(impostor.Requests(), IsEmpty());
    EXPECT_THAT(misnamed.Requests(), IsEmpty());
}

TEST_F(HttpsTest, TrustsTheSystemsBundleWhenItsFolderKnowsNoAuthority) {
    const std::filesystem::path emptyFolder = TempFolder() / "authorities";
    std::filesystem::create_directory(emptyFolder);
    TlsServer other(TempFolder());
    server.Answer("200 OK");
    SetEnvironment("SSL_CERT_DIR", emptyFolder.c_str());
    Trust("");

    SetEnvironment("SSL_CERT_FILE", server.Certificate().c_str());
    EXPECT_EQ(FailureOf(server.Url()), "answered 200");
    SetEnvironment("SSL_CERT_FILE", other.Certificate().c_str());
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("certificate"));
}

TEST_F(HttpsTest, TrustsTheSystemsFolderWhenItsBundleKnowsNoAuthorityOrIsMissing) {
    const std::filesystem::path folder = TempFolder() / "authorities";
    std::filesystem::create_directory(folder);
    server.CopyCertificateInto(folder);
    const TlsServer other(TempFolder());
    server.Answer("200 OK");
    SetEnvironment("SSL_CERT_DIR", folder.c_str());
    for (const std::filesystem::path& bundle : {other.Certificate(), TempFolder() / "missing.pem"}) {
        SCOPED_TRACE(bundle);
        SetEnvironment("SSL_CERT_FILE", bundle.c_str());
        Trust("");
        EXPECT_EQ(FailureOf(server.Url()), "answered 200");
        EXPECT_EQ(LaterFailureOf(server.Url()), "answered 200");
    }
    SetEnvironment("SSL_CERT_DIR", (TempFolder() / "nowhere").c_str());
    EXPECT_THAT(LaterFailureOf(server.Url()), HasSubstr("certificate"));
}

// A handshake would otherwise read them again, tens of milliseconds inside a frame: a bundle replaced after
// the first request changes nothing for the run.
TEST_F(HttpsTest, ReadsTheAuthoritiesOnceForTheWholeRun) {
    const std::filesystem::path& bundle = server.Certificate();
    std::vector<std::filesystem::path> places = BuiltInAuthorities();
    places.push_back(bundle);
    const OpenedFiles opened(places);
    server.Answer("200 OK");
    Trust(bundle);
    EXPECT_EQ(FailureOf(server.Url()), "answered 200");
    EXPECT_THAT(opened.Opened(), ElementsAre(bundle.string()));

    const TlsServer other(TempFolder());
    std::filesystem::copy_file(other.Certificate(), bundle,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(LaterFailureOf(server.Url()), "answered 200");
    EXPECT_EQ(FailureOf(server.Url()), "answered 200");
    EXPECT_EQ(LaterFailureOf(server.Url()), "answered 200");
    EXPECT_THAT(opened.Opened(), ElementsAre(bundle.string())) << "read again";
}

TEST_F(HttpsTest, GoesThroughTheProxyThatTheEnvironmentNames) {
    const ConnectProxy web;
    const SocksProxy socks;
    MadeUpNames names;
    names.Add("time.test", {"127.0.0.1"});
    TlsServer named(TempFolder(), "time.test");
    named.Answer("200 OK", {"Date: Sat, 09 Mar 2024 12:00:00 GMT"});
    for (const char* exempt : {"no_proxy", "NO_PROXY"}) SetEnvironment(exempt, nullptr);
    server.Answer("200 OK", {"Date: Sat, 09 Mar 2024 12:00:00 GMT"});
    Relaunch({.network = {.allowed = true, .timeout = 30s}});
    SetEnvironment("SSL_CERT_DIR", TempFolder().c_str());
    for (const TlsServer* trusted : {&server, &named}) trusted->CopyCertificateInto(TempFolder());

    SetEnvironment("https_proxy", web.Url().c_str());
    EXPECT_EQ(Https::Head(server.Url()).Header("date"), "Sat, 09 Mar 2024 12:00:00 GMT");
    EXPECT_THAT(web.Requests(), ElementsAre(fmt::format("CONNECT {} HTTP/1.1", server.Host())));
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD / HTTP/1.1"));

    // A socks proxy of this kind is given the address, which is looked up here once.
    const std::string url = fmt::format("https://time.test:{}/", named.Port());
    SetEnvironment("https_proxy", socks.Url().c_str());
    EXPECT_EQ(LaterFailureOf(url), "answered 200");
    EXPECT_THAT(socks.Requests(), ElementsAre(Loopback::Host("127.0.0.1", named.Port())));
    EXPECT_EQ(names.LookUps("time.test"), 1);
    EXPECT_THAT(named.Requests(), ElementsAre("HEAD / HTTP/1.1"));
}

// Each of the variables that name a proxy set, empty or unset, with no_proxy exempting the server or not, and
// each proxy of either kind in turn. Wherever the library takes the request, the server's name has been
// looked up here once by the time the library needs its address, and not at all where the proxy is given the
// name.
TEST_F(HttpsTest, LooksTheServersNameUpOnceWhicheverProxyTheEnvironmentNames) {
    MadeUpNames names;
    const std::string name = "proxied.test";
    names.Add(name, {"127.0.0.1"});
    TlsServer named(TempFolder(), name);
    named.Answer("200 OK");
    Trust(named.Certificate());
    const std::string url = fmt::format("https://{}:{}/", name, named.Port());
    std::atomic<int> lookUpsOnArrival = 0;
    const auto noteLookUps = [&] { lookUpsOnArrival = names.LookUps(name); };
    const std::array<SocksProxy, 2> socks{SocksProxy(noteLookUps), SocksProxy(noteLookUps)};
    const std::array<ConnectProxy, 2> web{ConnectProxy({{name, "127.0.0.1"}}),
                                          ConnectProxy({{name, "127.0.0.1"}})};
    const std::array<const char*, 5> variables{"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                                               "no_proxy"};
    SetEnvironment("NO_PROXY", nullptr);

    // The variables in turn name a socks proxy and a web proxy, then the other way round.
    using Proxies = std::array<const LoopbackProxy*, 4>;
    for (const Proxies& proxies :
         {Proxies{&socks[0], &web[0], &socks[1], &web[1]}, Proxies{&web[0], &socks[0], &web[1], &socks[1]}}) {
        // Each variable in turn is unset, empty or set, as a digit in base 3.
        for (int combination = 0; combination < 3 * 3 * 3 * 3 * 3; ++combination) {
            std::string environment;
            for (int variable = 0, digits = combination; variable < 5; ++variable, digits /= 3) {
                const bool isSet = digits % 3 == 2;
                const std::string value = !isSet ? "" : variable < 4 ? proxies.at(variable)->Url() : name;
                SetEnvironment(variables.at(variable), digits % 3 == 0 ? nullptr : value.c_str());
                if (digits % 3 != 0) environment += fmt::format(" {}={}", variables.at(variable), value);
            }
            SCOPED_TRACE(environment);
            const std::size_t throughSocks = RequestsOf(socks);
            const std::size_t throughWeb = RequestsOf(web);
            const int lookUps = names.LookUps(name);

            ASSERT_EQ(FailureOf(url), "answered 200");
            const bool isSocks = RequestsOf(socks) > throughSocks;
            const bool isWeb = RequestsOf(web) > throughWeb;
            ASSERT_FALSE(isSocks && isWeb);
            const std::string way = isSocks ? "through a socks proxy"
                                    : isWeb ? "through a web proxy"
                                            : "directly";
            EXPECT_EQ(names.LookUps(name) - lookUps, isWeb ? 0 : 1)
                << "look-ups of the server's name, " << way;
            if (isSocks) {
                EXPECT_EQ(lookUpsOnArrival - lookUps, 1) << "look-ups before the socks proxy was reached";
            }
        }
    }
}

// Each kind of proxy that the library knows, in each of its spellings, given by its address or by its name.
// The request goes through a proxy of that kind, and where the proxy is given addresses the server's name has
// been looked up here once before the proxy is reached; where it is given names, the proxy alone knows the
// server's name. The proxy's own name, where it is given one, is looked up once.
TEST_F(HttpsTest, GoesThroughEachKindOfProxyWhateverItsSpelling) {
    MadeUpNames names;
    names.Add("proxied.test", {"127.0.0.1"});
    names.Add("proxy.test", {"127.0.0.1"});
    TlsServer proxied(TempFolder(), "proxied.test");
    TlsServer remote(TempFolder(), "remote.test");
    const LoopbackProxy::Names known{{"remote.test", "127.0.0.1"}};
    std::atomic<int> lookUpsOnArrival = 0;
    const auto noteLookUps = [&] { lookUpsOnArrival = names.LookUps("proxied.test"); };
    const SocksProxy socks4(SocksProxy::Kind::Socks4, {}, noteLookUps);
    const SocksProxy socks4a(SocksProxy::Kind::Socks4a, known);
    const SocksProxy socks5(SocksProxy::Kind::Socks5, {}, noteLookUps);
    const SocksProxy socks5h(SocksProxy::Kind::Socks5h, known);
    const ConnectProxy web(known);
    const ConnectProxy secure(known, {.folder = TempFolder(), .certifiedName = "proxy.test"});
    const std::array<const LoopbackProxy*, 6> proxies{&socks4, &socks4a, &socks5, &socks5h, &web, &secure};
    for (const char* exempt : {"no_proxy", "NO_PROXY"}) SetEnvironment(exempt, nullptr);
    for (TlsServer* named : {&proxied, &remote}) named->Answer("200 OK");
    Relaunch({.network = {.allowed = true, .timeout = 30s}});
    SetEnvironment("SSL_CERT_DIR", TempFolder().c_str());
    for (const TlsServer* named : {&proxied, &remote}) named->CopyCertificateInto(TempFolder());
    secure.CopyCertificateInto(TempFolder());

    struct Kind {
        std::string scheme;  ///< Empty for a proxy written without one, which the library takes for http.
        const LoopbackProxy* proxy;
        bool isGivenAddresses;
    };
    for (const Kind& kind :
         {Kind{"socks", &socks4, true}, Kind{"socks4", &socks4, true}, Kind{"socks4a", &socks4a, false},
          Kind{"socks5", &socks5, true}, Kind{"socks5h", &socks5h, false}, Kind{"http", &web, false},
          Kind{"https", &secure, false}, Kind{"", &web, false}}) {
        for (const bool isUpperCase : {false, true}) {
            for (const std::string proxyHost : {"127.0.0.1", "proxy.test"}) {
                std::string scheme = kind.scheme;
                if (isUpperCase) {
                    std::ranges::transform(scheme, scheme.begin(),
                                           [](unsigned char c) { return std::toupper(c); });
                }
                if (isUpperCase && scheme.empty()) continue;
                const std::string proxy = (scheme.empty() ? "" : scheme + "://") +
                                          fmt::format("{}:{}", proxyHost, kind.proxy->Port());
                SCOPED_TRACE(proxy);
                SetEnvironment("https_proxy", proxy.c_str());
                const TlsServer& asked = kind.isGivenAddresses ? proxied : remote;
                const std::string serverName = kind.isGivenAddresses ? "proxied.test" : "remote.test";
                std::array<std::size_t, proxies.size()> served{};
                std::ranges::transform(proxies, served.begin(),
                                       [](auto* one) { return one->Requests().size(); });
                const int lookUps = names.LookUps(serverName);
                const int proxyLookUps = names.LookUps("proxy.test");
                lookUpsOnArrival = -1;

                ASSERT_EQ(FailureOf(fmt::format("https://{}:{}/", serverName, asked.Port())), "answered 200");
                for (std::size_t one = 0; one < proxies.size(); ++one) {
                    EXPECT_EQ(proxies.at(one)->Requests().size() - served.at(one),
                              proxies.at(one) == kind.proxy)
                        << "requests through " << proxies.at(one)->Url();
                }
                const std::string target = kind.isGivenAddresses
                                               ? Loopback::Host("127.0.0.1", asked.Port())
                                               : fmt::format("remote.test:{}", asked.Port());
                EXPECT_THAT(kind.proxy->Requests().back(), HasSubstr(target));
                EXPECT_EQ(names.LookUps(serverName) - lookUps, kind.isGivenAddresses)
                    << "look-ups of the server's name";
                if (kind.isGivenAddresses) {
                    EXPECT_EQ(lookUpsOnArrival - lookUps, 1) << "look-ups before the proxy was reached";
                }
                EXPECT_EQ(names.LookUps("proxy.test") - proxyLookUps, proxyHost == "proxy.test")
                    << "look-ups of the proxy's name";
            }
        }
    }
}

// Any other kind, or a proxy that the library cannot read, fails the request at once, as the library has it,
// with nothing looked up ahead and nothing left behind.
TEST_F(HttpsTest, ARequestThroughAProxyThatTheLibraryDoesNotTakeFailsAtOnce) {
    MadeUpNames names;
    names.Add("proxied.test", {"127.0.0.1"});
    const SocksProxy socks;
    server.Answer("200 OK");
    Trust(server.Certificate());
    // The run's driver takes files of its own with its first request.
    EXPECT_EQ(FailureOf(server.Url()), "answered 200");
    for (const char* exempt : {"no_proxy", "NO_PROXY"}) SetEnvironment(exempt, nullptr);
    const std::string url = fmt::format("https://proxied.test:{}/", server.Port());
    const int threads = CountOf("/proc/self/task");
    const int files = CountOf("/proc/self/fd");
    // The last is taken for one of the kind that its name begins with.
    for (const std::string& proxy :
         {"socks6://" + socks.Host(), "SOCKS5X://" + socks.Host(), "ftp://" + socks.Host(),
          "socks5:" + socks.Host(), fmt::format("ftp.proxy.test:{}", socks.Port())}) {
        SCOPED_TRACE(proxy);
        SetEnvironment("https_proxy", proxy.c_str());
        EXPECT_THAT(FailureOf(url), HasSubstr("Unsupported proxy"));
        EXPECT_THAT(LaterFailureOf(url), HasSubstr("Unsupported proxy"));
    }
    // The server may close its end of the first request's connection meanwhile: nothing more may be held.
    EXPECT_LE(CountOf("/proc/self/task"), threads);
    EXPECT_LE(CountOf("/proc/self/fd"), files);
    EXPECT_EQ(names.LookUps("proxied.test"), 0);
    EXPECT_EQ(names.LookUps("ftp.proxy.test"), 0);
    EXPECT_THAT(socks.Requests(), IsEmpty());
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(HttpsTest, SendsNothingUnlessTheRunAllowsIt) {
    Relaunch({.network = {.trustedCertificate = server.Certificate()}});
    server.Answer("200 OK");
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("switched off"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
