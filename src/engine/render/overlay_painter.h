#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"

struct OverlayVertex {
    Vec2 position;  ///< In pixels from the lower left.
    Vec2 uv;
    Color color = kWhite;
};

/// What the overlay's triangles are filled with, besides the colours of their vertices.
struct OverlayFill {
    TexturePtr texture;    ///< Takes the place of the material's main texture.
    MaterialPtr material;  ///< None for plain blending.

    bool operator==(const OverlayFill&) const = default;
};

/// Collects the flat triangles that are blended over the world, in the order given and whatever their
/// winding. Neighbours with the same fill are drawn together. The overlay is not multisampled: an edge is
/// made smooth by a strip that fades out, which costs nothing for the pixels inside it.
class OverlayPainter {
public:
    /// `corners` holds three indices into `points` for each triangle.
    void Triangles(std::span<const OverlayVertex> points, std::span<const int> corners,
                   const OverlayFill& fill = {});

    /// A shape whose whole outline can be seen from its first point, as that of any convex shape or wedge
    /// can. Its edge fades over `feather` pixels, half inside and half outside: 1 is crisp and smooth, and
    /// more, up to twice the radius of its corners, makes a soft shadow.
    void Polygon(std::span<const OverlayVertex> outline, float feather = 1, const OverlayFill& fill = {});

    /// A run of indices with one fill.
    struct Batch {
        OverlayFill fill;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// Plain triangles whose corners are all opaque, which cover what is below them whole and so need
        /// no blending.
        bool opaque = false;
    };

    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    void Clear();

private:
    /// Counts the indices from `firstIndex` on into the last batch, or into new ones: a run of opaque
    /// triangles and one of others are batches of their own.
    void CloseBatch(std::size_t firstIndex, const OverlayFill& fill);

    std::vector<OverlayVertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};
