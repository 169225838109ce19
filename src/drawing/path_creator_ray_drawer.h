#pragma once

#include <optional>
#include <vector>

#include "engine/curves/path_creator.h"
#include "engine/render/camera.h"

/// Lets the player draw one path straight onto colliders in the scene. Each press extends it, until it is
/// `maxLength` long.
class PathCreatorRayDrawer : public Component {
public:
    Ref<PathCreator> pathCreator;
    float spacing = 0.2f;  ///< Least distance between two nodes, in the path object's space.
    LayerMask drawFieldMask;
    float minLength = 4;  ///< A release ends the drawing only once the path is this long.
    float maxLength = 8;

    Event<> onDrawBegin;
    Event<> onDrawing;
    Event<> onDrawEnd;

    float MinLength() const { return minLength; }
    float MaxLength() const { return maxLength; }

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    void DrawUnderPointer();
    void AddNode(Vec3 localPoint);
    void EndDrawing();

    Ref<Camera> cam;
    std::optional<Vec3> lastNodePos;
    std::vector<Vec3> tempInitPath;
    bool isPathCreated = false;
    bool drawing = false;
};
