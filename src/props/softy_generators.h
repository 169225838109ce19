#pragma once

#include "engine/geometry/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "props/softy_fragment.h"

namespace Brendix::Softy {

/// Lays fragments as its children, for a `SoftyShape` that is created afterwards to join.
class SoftyGenerator : public Component {
public:
    Template<SoftyFragment> fragmentTemplate;

    /// Destroys every child at once.
    void Clear() const;

protected:
    SoftyFragment& InstantiateFragment(Vec3 position) const;
};

/// One fragment at each distinct vertex of a mesh.
class SoftyGeneratorFromMesh : public SoftyGenerator {
public:
    MeshPtr mesh;
    float scale = 1;

    void Generate() const;
};

/// A grid of fragments in the x-y plane, over the pixels of a picture that are not transparent and in their
/// colours.
class SoftyGeneratorFromTexture : public SoftyGenerator {
public:
    TexturePtr texture;
    int xRow = 25;  ///< The number of columns; that of the rows follows from the picture's shape.
    float xRowSpacing = 0.2f;
    float yRowSpacing = 0.2f;

    void Generate() const;

private:
    /// Throws, naming the generator, unless the fragments have a renderer to take their colours.
    void RequireTemplateRenderer() const;
    void LayFragment(Vec2 offset, Color color) const;
};

}  // namespace Brendix::Softy
