#pragma once

#include "engine/curves/path_creator.h"

/// The base of what shows the path of its own object, built anew at each update of the path.
class PathRenderer : public Component {
public:
    Ref<SceneObject> holder;  ///< Carries what is built, which can so outlive the path.

    SceneObject& Holder() const { return *holder; }

protected:
    virtual void OnPathUpdated() = 0;
    const VertexPath& Path() const { return pathCreator->Path(); }

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    Ref<PathCreator> pathCreator;
};
