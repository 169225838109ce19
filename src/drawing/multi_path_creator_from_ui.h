#pragma once

#include <vector>

#include "drawing/ui_multi_path_drawer.h"
#include "engine/curves/path_creator.h"
#include "engine/scene/template.h"

/// Builds one solid shape from the strokes of a multi-stroke pad. When the ink is used up, strokes that are
/// not connected to the first fall away, and the rest is hung on a pivot by the first stroke's start.
class MultiPathCreatorFromUI : public Component {
public:
    Ref<UIMultiPathDrawer> uiPathDrawer;
    /// Each stroke's path object, with a `PathRenderer` whose holder has a kinematic body.
    Template<PathCreator> referencePathCreator;
    float maxLength = 6;  ///< World length of all the pad's ink.
    float overrideScaleFactor = 1;
    Ref<SceneObject> holder;  ///< Gathers the strokes. Keep it at the world's origin while they are drawn.
    Ref<SceneObject> parentPivot;
    bool removePathCreatorsAfterGeneration = true;
    float connectedPathsDistanceTolerance = 0.1f;  ///< World units.
    bool destroyNotConnectedHolders = false;
    float holderDestroyDuration = 3;  ///< Seconds for which they fall first.

protected:
    void OnEnable() override;

private:
    void OnNewPathDrawn(const std::vector<Vec2>& stroke);
    PathCreator& CreateNewPathCreator(const std::vector<Vec2>& stroke);
    void OnDrawFinished(const MultiUILinePath& strokes);

    /// For each path, whether a chain of touching paths leads to it from the first.
    std::vector<bool> FindConnectedPaths() const;
    void DropNotConnectedPathBodies() const;
    void AttachPivot(PathCreator& first) const;
    Routine DestroyAllPathCreators();

    std::vector<Ref<PathCreator>> pathCreators;
};
