#include "engine/system/https.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <future>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace Https {
namespace {

using Clock = std::chrono::steady_clock;

/// More than any server sends in the headers of an answer.
constexpr std::size_t kLongestHeaders = 64 * 1024;
/// The request's own thread gives up at the deadline. Only a name look-up can outlast it, and this long
/// after the deadline the caller stops waiting.
constexpr std::chrono::milliseconds kGrace{100};

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string SystemError(int code) {
    return std::system_category().message(code);
}

/// What the TLS library last complained of.
std::string TlsError() {
    std::array<char, 256> text{};
    ERR_error_string_n(ERR_get_error(), text.data(), text.size());
    return text.data();
}

struct Address {
    std::string host;  ///< Without the brackets of an IPv6 address.
    std::string port = "443";
    std::string hostHeader;
    std::string path = "/";
};

Address ParseUrl(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    Require(url.starts_with(kScheme), "{}: Unsupported protocol; only https is spoken", url);
    // Nothing in it can end the request's line early and start a header of its own.
    const bool isPrintable = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c != 0x7f; });
    Require(isPrintable, "an address cannot hold spaces or control characters");
    std::string_view rest = std::string_view(url).substr(kScheme.size());
    rest = rest.substr(0, rest.find('#'));
    const std::size_t pathStart = rest.find_first_of("/?");
    Address address;
    if (pathStart != std::string_view::npos) {
        address.path = rest.substr(pathStart);
        if (address.path.front() == '?') address.path.insert(0, "/");
    }
    const std::string_view authority = rest.substr(0, pathStart);
    Require(!authority.empty() && authority.find('@') == std::string_view::npos, "{}: no server to ask", url);
    address.hostHeader = authority;

    std::size_t portColon = authority.rfind(':');
    if (authority.front() == '[') {
        const std::size_t close = authority.find(']');
        Require(close != std::string_view::npos, "{}: the server's address is unfinished", url);
        address.host = authority.substr(1, close - 1);
        portColon =
            close + 1 < authority.size() && authority[close + 1] == ':' ? close + 1 : std::string_view::npos;
    } else {
        address.host = authority.substr(0, portColon);
    }
    if (portColon != std::string_view::npos) address.port = authority.substr(portColon + 1);
    Require(!address.host.empty() && !address.port.empty(), "{}: no server to ask", url);
    return address;
}

bool IsIpAddress(const std::string& host) {
    std::array<unsigned char, sizeof(in6_addr)> ignored{};
    return inet_pton(AF_INET, host.c_str(), ignored.data()) == 1 ||
           inet_pton(AF_INET6, host.c_str(), ignored.data()) == 1;
}

class Socket {
public:
    explicit Socket(int descriptor) : descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        if (descriptor >= 0) close(descriptor);
    }

    int Descriptor() const { return descriptor; }

private:
    int descriptor;
};

/// Waits until the socket is ready for `events`. Throws once the request's time is up.
void Await(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        Require(left > 0, "Timeout: the server did not answer in time");
        pollfd wanted{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&wanted, 1, static_cast<int>(left));
        if (ready > 0) return;
        Require(ready == 0 || errno == EINTR, "cannot wait for the server: {}", SystemError(errno));
    }
}

Socket Connect(const Address& address, Clock::time_point deadline) {
    const addrinfo hints{.ai_flags = AI_ADDRCONFIG, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int lookup = getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found);
    Require(lookup == 0, "cannot find the server {}: {}", address.host, gai_strerror(lookup));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

    std::string failure = "it has no address";
    for (const addrinfo* option = found; option; option = option->ai_next) {
        Socket socket(::socket(option->ai_family, option->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                               option->ai_protocol));
        if (socket.Descriptor() < 0) continue;
        if (connect(socket.Descriptor(), option->ai_addr, option->ai_addrlen) == 0) return socket;
        if (errno != EINPROGRESS) {
            failure = SystemError(errno);
            continue;
        }
        Await(socket.Descriptor(), POLLOUT, deadline);
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(socket.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &size);
        if (error == 0) return socket;
        failure = SystemError(error);
    }
    Fail("cannot connect to {}: {}", address.host, failure);
}

template <class Object, void (*Free)(Object*)>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(Free), Free>>;

/// A TLS session over a socket that does not block: each step waits for the socket, up to the deadline.
class Session {
public:
    Session(const Address& address, const std::filesystem::path& trustedCertificate,
            Clock::time_point deadline)
        : socket(Connect(address, deadline)), deadline(deadline) {
        Require(context && session, "cannot start a secure session: {}", TlsError());
        TrustAuthorities(trustedCertificate);
        SSL_set_verify(session.get(), SSL_VERIFY_PEER, nullptr);
        SSL_set_fd(session.get(), socket.Descriptor());
        // The certificate must be made out to the server that was asked for.
        if (IsIpAddress(address.host)) {
            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session.get()), address.host.c_str());
        } else {
            SSL_set_tlsext_host_name(session.get(), address.host.c_str());
            SSL_set1_host(session.get(), address.host.c_str());
        }
        if (Drive([&] { return SSL_connect(session.get()); }) == 1) return;
        const long verdict = SSL_get_verify_result(session.get());
        Require(verdict == X509_V_OK, "the server's certificate is not trusted: {}",
                X509_verify_cert_error_string(verdict));
        Fail("cannot talk securely with {}: {}", address.host, TlsError());
    }

    void Send(std::string_view text) {
        const int written =
            Drive([&] { return SSL_write(session.get(), text.data(), static_cast<int>(text.size())); });
        Require(written == static_cast<int>(text.size()), "cannot send the request: {}", TlsError());
    }

    /// Some more of the answer; empty once the server has closed the connection.
    std::string_view Receive(std::span<char> room) {
        const int read =
            Drive([&] { return SSL_read(session.get(), room.data(), static_cast<int>(room.size())); });
        return {room.data(), static_cast<std::size_t>(std::max(read, 0))};
    }

private:
    void TrustAuthorities(const std::filesystem::path& trustedCertificate) {
        if (!trustedCertificate.empty()) {
            Require(SSL_CTX_load_verify_file(context.get(), trustedCertificate.c_str()) == 1,
                    "cannot read the certificate {}", trustedCertificate.string());
            return;
        }
        // From the system's folder only the one authority needed is read; its bundle is parsed whole.
        const char* folder = std::getenv(X509_get_default_cert_dir_env());
        if (!folder) folder = X509_get_default_cert_dir();
        std::error_code ignored;
        if (std::filesystem::is_directory(folder, ignored) &&
            SSL_CTX_load_verify_dir(context.get(), folder) == 1) {
            return;
        }
        SSL_CTX_set_default_verify_paths(context.get());
    }

    /// Repeats `step` for as long as it waits for the socket. What it last returned.
    template <class Step>
    int Drive(const Step& step) {
        for (;;) {
            const int result = step();
            if (result > 0) return result;
            const int error = SSL_get_error(session.get(), result);
            if (error == SSL_ERROR_WANT_READ) {
                Await(socket.Descriptor(), POLLIN, deadline);
            } else if (error == SSL_ERROR_WANT_WRITE) {
                Await(socket.Descriptor(), POLLOUT, deadline);
            } else {
                return result;
            }
        }
    }

    Socket socket;
    Clock::time_point deadline;
    Owned<SSL_CTX, SSL_CTX_free> context{SSL_CTX_new(TLS_client_method())};
    Owned<SSL, SSL_free> session{context ? SSL_new(context.get()) : nullptr};
};

Response ParseAnswer(std::string_view answer) {
    answer = answer.substr(0, answer.find("\r\n\r\n"));
    const std::string_view statusLine = answer.substr(0, answer.find("\r\n"));
    Response response;
    const std::size_t space = statusLine.find(' ');
    const bool isHttp = statusLine.starts_with("HTTP/") && space != std::string_view::npos;
    const char* statusEnd = statusLine.data() + statusLine.size();
    Require(isHttp &&
                std::from_chars(statusLine.data() + space + 1, statusEnd, response.status).ec == std::errc(),
            "the server's answer is not HTTP");

    for (std::size_t start = statusLine.size() + 2; start < answer.size();) {
        const std::size_t end = std::min(answer.find("\r\n", start), answer.size());
        const std::string_view line = answer.substr(start, end - start);
        start = end + 2;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        response.headers.emplace(LowerCase(std::string(Trimmed(line.substr(0, colon)))),
                                 Trimmed(line.substr(colon + 1)));
    }
    return response;
}

Response Exchange(const Address& address, const std::filesystem::path& trustedCertificate,
                  Clock::time_point deadline) {
    Session session(address, trustedCertificate, deadline);
    session.Send(
        fmt::format("HEAD {} HTTP/1.1\r\nHost: {}\r\nUser-Agent: Vortano\r\nConnection: close\r\n\r\n",
                    address.path, address.hostHeader));
    std::string answer;
    std::array<char, 4096> room{};
    while (answer.find("\r\n\r\n") == std::string::npos) {
        const std::string_view more = session.Receive(room);
        Require(!more.empty() || !answer.empty(), "the server closed the connection without an answer");
        if (more.empty()) break;
        answer += more;
        Require(answer.size() <= kLongestHeaders, "the server's answer has too long a head");
    }
    return ParseAnswer(answer);
}

/// A request under way on a thread of its own, so that neither a name look-up nor a slow server holds
/// up the frame.
struct Pending {
    std::string url;
    std::shared_future<Response> answer;
    Clock::time_point deadline;
};

Pending Send(const std::string& url) {
    const NetworkSettings settings = Service<NetworkSettings>();
    Require(settings.allowed, "the network is switched off");
    const Address address = ParseUrl(url);
    // The library's clean-up at exit would pull its tables from under a request still under way.
    static const bool started = OPENSSL_init_ssl(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
    Require(started, "cannot start a secure session: {}", TlsError());

    std::promise<Response> promise;
    Pending pending{
        .url = url, .answer = promise.get_future().share(), .deadline = Clock::now() + settings.timeout};
    try {
        std::thread([promise = std::move(promise), address, settings, pending]() mutable {
            // A server that hangs up makes a write fail, not the game end.
            sigset_t brokenPipe;
            sigemptyset(&brokenPipe);
            sigaddset(&brokenPipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
            try {
                promise.set_value(Exchange(address, settings.trustedCertificate, pending.deadline));
            } catch (const std::exception& failure) {
                promise.set_exception(
                    std::make_exception_ptr(Error(fmt::format("{}: {}", pending.url, failure.what()))));
            }
        }).detach();
    } catch (const std::system_error& failure) {
        Fail("{}: cannot start the request: {}", url, failure.what());
    }
    return pending;
}

bool HasEnded(const Pending& pending) {
    return pending.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
           Clock::now() > pending.deadline + kGrace;
}

Response AnswerOf(const Pending& pending) {
    Require(pending.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready,
            "{}: Timeout: the server's name was not found in time", pending.url);
    return pending.answer.get();
}

}  // namespace

std::optional<std::string> Response::Header(const std::string& name) const {
    const auto header = headers.find(LowerCase(name));
    if (header == headers.end()) return std::nullopt;
    return header->second;
}

Response Head(const std::string& url) {
    const Pending pending = Send(url);
    pending.answer.wait_until(pending.deadline + kGrace);
    return AnswerOf(pending);
}

struct HeadRequest::Transfer {
    Pending pending;
    bool ended = false;
};

HeadRequest::HeadRequest(const std::string& url)
    : transfer(std::make_unique<Transfer>(Transfer{Send(url)})) {}

// A request that is still under way ends on its own thread, by its deadline.
HeadRequest::~HeadRequest() = default;

bool HeadRequest::IsDone() {
    if (!transfer->ended) transfer->ended = HasEnded(transfer->pending);
    return transfer->ended;
}

Response HeadRequest::Answer() const {
    Require(transfer->ended, "{}: the request has not ended", transfer->pending.url);
    return AnswerOf(transfer->pending);
}

void Configure(const NetworkSettings& settings) {
    Service<NetworkSettings>() = settings;
}

}  // namespace Https
