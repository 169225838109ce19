#pragma once

#include "drawing/ui_path_drawer.h"
#include "engine/curves/path_creator.h"

namespace Brendix::Draw {

/// Turns each finished stroke into the path of one path object.
class PathCreatorFromUI : public Component {
public:
    Ref<UIPathDrawer> uiPathDrawer;
    Ref<PathCreator> pathCreator;
    float maxLength = 6;  ///< World length of a stroke that uses all the pad's ink.
    float overrideScaleFactor = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawPath(const std::vector<Vec2>& stroke);
};

}  // namespace Brendix::Draw
