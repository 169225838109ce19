#pragma once

#include <cstdint>

#include "engine/curves/path_creator.h"

/// Which of a path and its pivot moves to meet the other.
enum class AttachType : std::int32_t { PathToPivot, PivotToPath };

/// Hangs a path object on a pivot, by one of its vertices, after each update of the path.
class PathCreatorPivotAttacher : public Component {
public:
    Ref<PathCreator> pathCreator;
    Ref<SceneObject> parentPivot;
    AttachType attachType = AttachType::PathToPivot;
    int attachNodeIndex = 0;

    bool IsPathAvailable() const { return pathCreator->Path().NumPoints() > 1; }

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void AttachParentPivot();
};
