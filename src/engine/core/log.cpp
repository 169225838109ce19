/*
 * Passes each line to one sink shared by the whole program, or to stderr while none is set.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace Log {
namespace {

Sink currentSink;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(Level level, const std::string& line) {
    if (currentSink) {
        // The sink gets the bare line: the prefix is added only for stderr.
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    }
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

// A null `culprit` is allowed, and the failure is still logged.
void Failure(const Tracked* culprit, const std::exception& failure) {
    Error("{}: {}", culprit ? culprit->DebugName() : "A destroyed object", failure.what());
}

}  // namespace Log
