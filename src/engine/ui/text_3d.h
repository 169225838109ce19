#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// Unlit text in the world, centred on its object in the x-y plane and read from the -z side. It understands
/// the tags of a `RichLabel`.
class Text3D final : public Component {
public:
    std::string text;
    float fontSize = 1;  ///< The height of an em, in the object's units.
    Color color = kWhite;
    float outlineWidth = 0;  ///< In the object's units.
    Color outlineColor = kBlack;

    /// Brings the mesh up to date. Called by the engine before it draws.
    void UpdateMesh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shown;
    std::shared_ptr<Shown> shown;
};
