#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/service.h"

/// Configuration or state that belongs to no scene. Components hold it through a `Ref`.
class Asset : public Tracked {};

/// Makes an asset that lasts for the rest of the run.
template <std::derived_from<Asset> T, class... Args>
T& CreateAsset(Args&&... args) {
    auto asset = std::make_shared<T>(std::forward<Args>(args)...);
    AtEndOfRun([asset] {});
    return *asset;
}
