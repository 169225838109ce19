#include "loopback_proxy.h"

#include <sys/socket.h>
#include <unistd.h>

#include "loopback.h"

LoopbackProxy::LoopbackProxy(std::string scheme, Tunnel tunnel, OnArrival onArrival)
    : scheme(std::move(scheme)),
      tunnel(std::move(tunnel)),
      onArrival(std::move(onArrival)),
      listener(Loopback::Listen("127.0.0.1", 0, SOMAXCONN)) {
    port = Loopback::PortOf(listener);
    thread = std::thread(&LoopbackProxy::Serve, this);
}

LoopbackProxy::~LoopbackProxy() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackProxy::Url() const {
    return scheme + "://" + Loopback::Host("127.0.0.1", port);
}

std::vector<std::string> LoopbackProxy::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackProxy::Note(std::string request) {
    const std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
}

void LoopbackProxy::Serve() {
    for (int client = 0; (client = Loopback::Accept(listener)) >= 0; close(client)) {
        if (onArrival) onArrival();
        tunnel(client, *this);
    }
}
