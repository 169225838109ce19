#include "engine/system/https.h"
#include "support/engine_test.h"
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

TEST_F(HttpsTest, RefusesAnUnknownCertificateAWrongNamePlainHttpAndAForgedLine) {
    TlsServer impostor(TempFolder(), "127.0.0.2");
    impostor.Answer("200 OK");
    server.Answer("200 OK");

    Trust("");
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("certificate"));
    Trust(impostor.Certificate());
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("certificate"));
    EXPECT_THAT(FailureOf(impostor.Url()), HasSubstr("certificate"));
    EXPECT_THAT(FailureOf("http://" + server.Host()), HasSubstr("Unsupported protocol"));
    EXPECT_THAT(FailureOf(server.Url() + " HTTP/1.1\r\nHost: elsewhere"), HasSubstr("control characters"));
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(HttpsTest, SendsNothingUnlessTheRunAllowsIt) {
    Relaunch({.network = {.trustedCertificate = server.Certificate()}});
    server.Answer("200 OK");
    EXPECT_THAT(FailureOf(server.Url()), HasSubstr("switched off"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
