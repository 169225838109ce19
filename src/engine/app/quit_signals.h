#pragma once

#include <csignal>

/// While one exists, SIGTERM and SIGINT are only noted, so that the game can end in good order.
class QuitSignals {
public:
    QuitSignals() = default;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals() {
        std::signal(SIGTERM, previousTerminate);
        std::signal(SIGINT, previousInterrupt);
        arrived = 0;
    }

    static bool HasArrived() { return arrived != 0; }

private:
    using Handler = void (*)(int);

    static void Note(int /*signal*/) { arrived = 1; }

    static inline volatile std::sig_atomic_t arrived = 0;
    Handler previousTerminate = std::signal(SIGTERM, Note);
    Handler previousInterrupt = std::signal(SIGINT, Note);
};
