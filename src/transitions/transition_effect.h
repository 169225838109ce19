#pragma once

#include "engine/core/asset.h"
#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/routine.h"

namespace ScreenTransitions {

class TransitionScreen;

/// Animates the overlay's material in two halves: one before the work that it hides, and one after.
class TransitionEffect : public Asset {
public:
    float duration = 1.5f;     ///< Seconds that each timed half lasts.
    Shader customShader;       ///< None for the overlay's default.
    MeshPtr customMesh;        ///< None for a quad that fills the screen.
    TexturePtr customTexture;  ///< None for a screenshot.

    float Duration() const { return duration; }
    const Shader& CustomShader() const { return customShader; }
    MeshPtr CustomMesh() const { return customMesh ? customMesh : GenerateQuadMesh(); }
    TexturePtr CustomTexture() const;

    /// The overlay runs these itself, so it outlives them.
    virtual Routine AnimateOnLoadingStarted(TransitionScreen& transitionScreen) = 0;
    virtual Routine AnimateOnLoadingEnded(TransitionScreen& transitionScreen) = 0;

private:
    static MeshPtr GenerateQuadMesh();
};

}  // namespace ScreenTransitions
