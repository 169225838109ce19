#include <cstdlib>

#include "engine/core/stopwatch.h"
#include "engine/system/https.h"
#include "support/engine_test.h"
#include "support/tls/black_hole.h"
#include "support/tls/connect_proxy.h"
#include "support/tls/tls_server.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpsTest : public EngineTest {
protected:
    /// The long time-out keeps a busy machine from failing a test.
    void Trust(const std::filesystem::path& certificate, std::chrono::milliseconds timeout = 30s) {
        Relaunch({.network = {.allowed = true, .timeout = timeout, .trustedCertificate = certificate}});
    }

    static std::string FailureOf(const std::string& url) {
        try {
            return fmt::format("answered {}", Https::Head(url).status);
        } catch (const Error& failure) {
            return failure.what();
        }
    }

    TlsServer server{TempFolder()};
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

TEST_F(HttpsTest, ADeadFirstAddressLeavesTimeForALiveSecondOne) {
    // The name stands for 127.0.0.1 first, then for ::1.
    TlsServer live(TempFolder(), "localhost", "::1");
    const BlackHole dead("127.0.0.1", live.Port());
    live.Answer("200 OK");
    Trust(live.Certificate(), 3s);
    EXPECT_EQ(FailureOf(fmt::format("https://localhost:{}/", live.Port())), "answered 200");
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
    EXPECT_THAT(FailureOf(server.Url() + " HTTP/1.1\r\nHost: elsewhere"), HasSubstr("control characters"));
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(impostor.Requests(), IsEmpty());
    EXPECT_THAT(misnamed.Requests(), IsEmpty());
}

TEST_F(HttpsTest, TrustsTheSystemsBundleWhenItsFolderKnowsNoAuthority) {
    const std::filesystem::path emptyFolder = TempFolder() / "authorities";
    std::filesystem::create_directory(emptyFolder);
    TlsServer other(TempFolder());
    server.Answer("200 OK");
    setenv("SSL_CERT_DIR", emptyFolder.c_str(), 1);
    Trust("");

    setenv("SSL_CERT_FILE", server.Certificate().c_str(), 1);
    EXPECT_EQ(FailureOf(server.Url()), "answered 200");
    setenv("SSL_CERT_FILE", other.Certificate().c_str(), 1);
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("certificate"));
}

TEST_F(HttpsTest, GoesThroughTheProxyThatTheEnvironmentNames) {
    const ConnectProxy proxy;
    server.Answer("200 OK", {"Date: Sat, 09 Mar 2024 12:00:00 GMT"});
    for (const char* exempt : {"no_proxy", "NO_PROXY"}) unsetenv(exempt);
    setenv("https_proxy", proxy.Url().c_str(), 1);
    Trust(server.Certificate());

    EXPECT_EQ(Https::Head(server.Url()).Header("date"), "Sat, 09 Mar 2024 12:00:00 GMT");
    EXPECT_THAT(proxy.Requests(), ElementsAre(fmt::format("CONNECT {} HTTP/1.1", server.Host())));
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD / HTTP/1.1"));
}

TEST_F(HttpsTest, SendsNothingUnlessTheRunAllowsIt) {
    Relaunch({.network = {.trustedCertificate = server.Certificate()}});
    server.Answer("200 OK");
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("switched off"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
