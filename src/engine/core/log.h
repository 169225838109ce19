#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/ref.h"

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& line);

/// Sends the log to `sink`; an empty one sends it to standard error again.
void SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs `failure` as an error under the name of `culprit`, if there is one.
void Failure(const Tracked* culprit, const std::exception& failure);

}  // namespace Log

/// Runs a callback of `owner`. What it throws is logged under the owner's name and goes no further.
template <class Callback>
void Guarded(const Tracked& owner, Callback&& callback) {
    const Ref<const Tracked> culprit = owner;
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& failure) {
        Log::Failure(culprit.Get(), failure);
    }
}
