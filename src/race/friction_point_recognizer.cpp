/*
 * Loads gesture templates one after another, then scores point clouds against them. The set is
 * published only when the loop has ended, so scoring never sees part of it.
 */
#include "race/friction_point_recognizer.h"

#include "engine/gesture/gesture_file.h"
#include "engine/gesture/point_cloud_recognizer.h"

float FrictionPointRecognizer::Classify(std::span<const Vec3> pointCloud) const {
    if (!IsReady()) return 0;
    std::vector<GesturePoint> points;
    points.reserve(pointCloud.size());
    for (const Vec3& point : pointCloud) points.push_back({Vec2(point)});
    return PointCloudRecognizer::Classify(Gesture(points), *slipperyTrainingSet).score;
}

Routine FrictionPointRecognizer::LoadTrainingSet() {
    std::vector<Gesture> templates;
    for (const AssetReference& asset : slipperyTextAssets) {
        // Kept in a member so that OnDestroy can release a load that is still under way.
        pendingText = AssetCatalog::LoadTextAsync(asset.Address());
        try {
            const std::string text = co_await pendingText;
            templates.push_back(ParseGesture(text));
            pendingText.Release();
        } catch (const Error& failure) {
            Log::Error("The gesture template \"{}\" cannot be read: {}", asset.Address(), failure.what());
            pendingText.Release();
            // One unreadable template discards those already parsed; the empty set still counts as
            // ready.
            templates.clear();
            break;
        }
    }
    slipperyTrainingSet = std::move(templates);
}
