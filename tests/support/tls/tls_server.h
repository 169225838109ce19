#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

/// An HTTPS server on loopback, with a certificate of its own that nobody trusts unless told to.
class TlsServer {
public:
    /// Writes the certificate, which is made out to `certifiedAddress`, into `folder`.
    explicit TlsServer(const std::filesystem::path& folder,
                       const std::string& certifiedAddress = "127.0.0.1");
    ~TlsServer();

    /// "127.0.0.1:port"
    std::string Host() const;
    std::string Url() const { return "https://" + Host() + "/"; }
    const std::filesystem::path& Certificate() const { return certificate; }

    /// What requests get from now on: `Answer("302 Found", {"Location: /next"})`.
    void Answer(const std::string& status, const std::vector<std::string>& headers = {});
    /// From now on requests are read and left waiting. This is how the server starts.
    void FallSilent();

    /// The first line of each request so far.
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Converse(int connection);

    std::shared_ptr<ssl_ctx_st> context;
    std::filesystem::path certificate;
    int listener = -1;
    int port = 0;

    mutable std::mutex mutex;
    std::string response;
    std::vector<std::string> requests;
    std::thread thread;
};
