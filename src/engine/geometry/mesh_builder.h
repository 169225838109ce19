#pragma once

#include <span>

#include "engine/geometry/mesh.h"

/// Assembles one flat-shaded, vertex-coloured mesh from simple solids.
///
///     MeshBuilder().Paint(kBrown).Cylinder({0, 0, 0}, {0, 1, 0}, 0.2f).Paint(kGreen).Ball({0, 1.5f, 0},
///     0.8f).Build();
class MeshBuilder {
public:
    /// The colour of what is added from now on.
    MeshBuilder& Paint(Color color);
    /// Places what is added from now on.
    MeshBuilder& Place(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

    /// A flat, convex face whose corners run clockwise as seen from its front.
    MeshBuilder& Face(std::span<const Vec3> corners);
    MeshBuilder& Face(std::initializer_list<Vec3> corners) {
        return Face(std::span(corners.begin(), corners.size()));
    }
    /// A face with a colour at each corner.
    MeshBuilder& Face(std::span<const Vec3> corners, std::span<const Color> cornerColors);

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// A box with its edges cut off, `bevel` deep.
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
    MeshBuilder& Ball(Vec3 center, float radius, int sides = 8) { return Ball(center, Vec3(radius), sides); }
    MeshBuilder& Ball(Vec3 center, Vec3 radii, int sides = 8);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// A cylinder with a radius for each end; 0 makes a point.
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    /// A convex outline, clockwise in the x-y plane, drawn out along z from `fromZ` to the greater `toZ`.
    MeshBuilder& Prism(std::span<const Vec2> outline, float fromZ, float toZ);

    bool IsEmpty() const { return vertices.empty(); }
    MeshPtr Build() const;

private:
    /// Joins rings of equally many corners, each clockwise as seen from before the first, and caps the ends.
    MeshBuilder& Loft(std::span<const std::vector<Vec3>> rings);

    Color paint = kWhite;
    Mat4 placement;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

/// A regular polygon in the x-y plane facing -z, with shared vertices: a profile to sweep along +z.
MeshPtr MakeDisc(float radius, int sides);
