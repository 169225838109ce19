/*
 * Supplies the fallbacks for an effect without its own texture or mesh: a copy of the screen as it
 * is at the call, and a quad built for the current aspect.
 */
#include "transitions/transition_effect.h"

#include "engine/core/screen.h"
#include "engine/render/graphics.h"

namespace ScreenTransitions {

TexturePtr TransitionEffect::CustomTexture() const {
    return customTexture ? customTexture : Graphics::CopyScreen();
}

MeshPtr TransitionEffect::GenerateQuadMesh() {
    constexpr float kHalfHeight = 5;  // What an orthographic camera sees by default.
    // At 16:9 this is 5 * 1.78 = 8.9, so the quad is about 17.8 wide and 10 high.
    const float halfWidth = kHalfHeight * Screen::Aspect();

    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{-halfWidth, -kHalfHeight, 0},
                       {-halfWidth, kHalfHeight, 0},
                       {halfWidth, -kHalfHeight, 0},
                       {halfWidth, kHalfHeight, 0}});
    quad->SetUvs({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    // Both triangles wind the same way, so they face the same side; they share the diagonal from
    // vertex 1 to vertex 2.
    quad->SetTriangles({0, 1, 2, 3, 2, 1});
    return quad;
}

}  // namespace ScreenTransitions
