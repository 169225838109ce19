/*
 * Makes a path object with a body for each stroke and, when the drawing completes, keeps the
 * bodies that hang together. Strokes join pathCreators as they end; completion walks that list to
 * free the unconnected bodies, hangs the holder on the pivot and, if asked, destroys the path
 * objects. An index means the same path in pathCreators, the samples and the connected flags.
 */
#include "drawing/multi_path_creator_from_ui.h"

#include <array>

#include "drawing/path_renderer.h"
#include "drawing/stroke_path.h"
#include "engine/physics/rigid_body.h"

namespace {

using Samples = std::array<Vec3, 25>;

/// Evenly spaced from the start of the path, and one step short of its end.
Samples Sample(const VertexPath& path) {
    Samples samples;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = path.PointAtTime(static_cast<float>(i) / static_cast<float>(samples.size()));
    }
    return samples;
}

bool ArePathsConnected(const Samples& first, const Samples& second, float distanceTolerance) {
    for (const Vec3 a : first) {
        for (const Vec3 b : second) {
            // Only the 25 sample points of each path are compared, so weigh the tolerance against
            // their spacing: 0.08 on a path 2 long.
            if (Distance(a, b) <= distanceTolerance) return true;
        }
    }
    return false;
}

void SetPathHolderParent(const PathCreator& path, SceneObject& parent) {
    SceneObject& body = path.Object().Get<PathRenderer>().Holder();
    body.SetParent(parent);
    body.SetLocalPosition({});
    body.SetLocalRotation({});
}

}  // namespace

void MultiPathCreatorFromUI::OnEnable() {
    ListenWhileEnabled(uiPathDrawer->OnDrawEnd, &MultiPathCreatorFromUI::OnNewPathDrawn);
    ListenWhileEnabled(uiPathDrawer->OnPathCompleted, &MultiPathCreatorFromUI::OnDrawFinished);
}

void MultiPathCreatorFromUI::OnNewPathDrawn(const std::vector<Vec2>& stroke) {
    if (stroke.size() < 2) return;
    SetPathHolderParent(CreateNewPathCreator(stroke), *holder);
}

PathCreator& MultiPathCreatorFromUI::CreateNewPathCreator(const std::vector<Vec2>& stroke) {
    PathCreator& copy = referencePathCreator.Instantiate({.parent = *holder});
    copy.Object().SetActive(true);
    // World units per pad unit: a maxLength of 6 on a pad with 1200 of ink gives 0.005.
    Brendix::Draw::DrawStrokeInto(copy, stroke, maxLength / uiPathDrawer->MaxLength() * overrideScaleFactor);
    pathCreators.emplace_back(copy);
    copy.Object().SetName(fmt::format("Path Creator Copy {}", pathCreators.size()));
    return copy;
}

void MultiPathCreatorFromUI::OnDrawFinished(const MultiUILinePath& /*strokes*/) {
    if (pathCreators.empty()) return;
    // Loose bodies leave the holder before it goes to the pivot, and the path objects go last
    // because both steps read their paths.
    DropNotConnectedPathBodies();
    AttachPivot(*pathCreators.front());
    if (removePathCreatorsAfterGeneration) StartRoutine(DestroyAllPathCreators());
}

// Floods outwards from path 0: if 0 touches 1 and 1 touches 2, path 2 is reached through 1. Needs
// at least one path, which OnDrawFinished checks.
std::vector<bool> MultiPathCreatorFromUI::FindConnectedPaths() const {
    std::vector<Samples> samples;
    for (const Ref<PathCreator>& pathCreator : pathCreators) samples.push_back(Sample(pathCreator->Path()));

    std::vector<bool> connected(samples.size());
    connected.front() = true;
    for (std::vector<std::size_t> open{0}; !open.empty();) {
        const Samples& reached = samples[open.back()];
        open.pop_back();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (connected[i] || !ArePathsConnected(reached, samples[i], connectedPathsDistanceTolerance))
                continue;
            // Marked before it is queued, so no path enters twice and the loop ends.
            connected[i] = true;
            open.push_back(i);
        }
    }
    return connected;
}

void MultiPathCreatorFromUI::DropNotConnectedPathBodies() const {
    const std::vector<bool> connected = FindConnectedPaths();
    for (std::size_t i = 0; i < pathCreators.size(); ++i) {
        if (connected[i]) continue;
        auto& renderer = pathCreators[i]->Object().Get<PathRenderer>();
        // The path goes to the pivot with the shape; a later build would take the falling body there too.
        renderer.SetEnabled(false);

        SceneObject& body = renderer.Holder();
        body.SetParent(nullptr);
        // Physics moves the body from here on; a kinematic one would not fall.
        body.Get<RigidBody>().SetKinematic(false);
        if (destroyNotConnectedHolders) body.DestroyAfter(holderDestroyDuration);
    }
}

void MultiPathCreatorFromUI::AttachPivot(PathCreator& first) const {
    Brendix::Draw::HangOnPivot(*holder, first.Path().Point(0), *parentPivot);
}

Routine MultiPathCreatorFromUI::DestroyAllPathCreators() {
    // One path goes at the end of each frame. Other code runs during the waits, so the size is
    // read anew and each entry tested.
    for (std::size_t i = 0; i < pathCreators.size(); ++i) {
        co_await EndOfFrame();
        if (pathCreators[i]) pathCreators[i]->Object().Destroy();
    }
    pathCreators.clear();
}
