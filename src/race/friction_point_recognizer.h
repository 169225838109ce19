#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gesture/gesture.h"
#include "engine/scene/asset_catalog.h"

/// Scores a shape by how closely it resembles the nearest of a set of templates.
class FrictionPointRecognizer : public Component {
public:
    std::vector<AssetReference> slipperyTextAssets;  ///< If one cannot be read, the set is empty.

    /// The templates take a frame each to load.
    bool IsReady() const { return slipperyTrainingSet.has_value(); }
    /// From 0 to 1, by x and y alone; 0 until ready.
    float Classify(std::span<const Vec3> pointCloud) const;

protected:
    void OnCreate() override { StartRoutine(LoadTrainingSet()); }
    void OnDestroy() override { pendingText.Release(); }

private:
    Routine LoadTrainingSet();

    std::optional<std::vector<Gesture>> slipperyTrainingSet;
    LoadHandle<std::string> pendingText;
};
