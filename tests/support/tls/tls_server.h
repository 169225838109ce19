#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;
struct ssl_st;

/// An HTTPS server on loopback, with a certificate of its own that nobody trusts unless told to.
class TlsServer {
public:
    /// Writes the certificate, which is made out to `certifiedName` (an address or a host name), into
    /// `folder`. Listens on `address`, "127.0.0.1" or "::1".
    explicit TlsServer(const std::filesystem::path& folder, const std::string& certifiedName = "127.0.0.1",
                       const std::string& address = "127.0.0.1");
    ~TlsServer();

    int Port() const { return port; }
    /// "127.0.0.1:port", or "[::1]:port"
    std::string Host() const;
    std::string Url() const { return "https://" + Host() + "/"; }
    const std::filesystem::path& Certificate() const { return certificate; }
    /// Puts a copy of the certificate into a folder of authorities, under the name by which it is looked for
    /// there.
    void CopyCertificateInto(const std::filesystem::path& authorities) const;

    /// What requests get from now on: `Answer("302 Found", {"Location: /next"})`.
    void Answer(const std::string& status, const std::vector<std::string>& headers = {});
    /// From now on requests are read and left waiting. This is how the server starts.
    void FallSilent();
    /// From now on an answer's head never ends: header after header, a byte every half millisecond.
    void Trickle();
    /// From now on the connection ends in the middle of the answer's head, with the close that the secure
    /// session has for it or without.
    void CutOff(bool closingTheSession);

    /// The first line of each request so far.
    std::vector<std::string> Requests() const;

private:
    enum class Manner { Whole, Trickled, CutWithClose, CutWithoutClose };

    void Serve();
    void Converse(int connection);
    void TrickleTo(ssl_st* session) const;

    std::shared_ptr<ssl_ctx_st> context;
    std::filesystem::path certificate;
    std::string address;
    int listener = -1;
    int port = 0;

    mutable std::mutex mutex;
    Manner manner = Manner::Whole;
    std::string response;
    std::vector<std::string> requests;
    std::thread thread;
};
