#include "black_hole.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "loopback.h"

namespace {

/// More than any system lets into a queue of no length.
constexpr int kMostToQueue = 16;
/// A connection on loopback that has not been taken by then never will be.
constexpr int kTakenWithinMilliseconds = 200;

/// Whether a connection to the port is taken into its queue at once.
bool IsTaken(int connection) {
    pollfd wanted{.fd = connection, .events = POLLOUT, .revents = 0};
    if (poll(&wanted, 1, kTakenWithinMilliseconds) != 1) return false;
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0;
}

}  // namespace

BlackHole::BlackHole(const std::string& address, int port) : listener(Loopback::Listen(address, port, 0)) {
    sockaddr_storage where{};
    socklen_t size = sizeof where;
    getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size);
    for (int tries = 0; tries < kMostToQueue; ++tries) {
        const int connection = socket(where.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        Require(connection >= 0, "cannot make a socket");
        queued.push_back(connection);
        // A socket that does not block: the connection is only begun here.
        (void)connect(connection, reinterpret_cast<const sockaddr*>(&where), size);
        if (!IsTaken(connection)) return;
    }
    Fail("the queue of {} does not fill", Loopback::Host(address, port));
}

BlackHole::~BlackHole() {
    for (const int connection : queued) close(connection);
    close(listener);
}
