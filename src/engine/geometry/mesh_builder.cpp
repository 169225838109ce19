/*
 * Builds solids out of flat polygons. Each shape is described as a row of rings with equally many
 * corners, which Loft joins with quads and closes with two caps. All of them end in Face, which
 * places the corners, drops what has no area and gives every face vertices of its own, so that
 * edges stay hard. A plain box thus has 24 vertices, not 8. The disc at the end goes round the
 * builder, because its vertices are shared.
 */
#include "engine/geometry/mesh_builder.h"

namespace {

/// A regular polygon in the x-y plane, clockwise as seen from -z.
std::vector<Vec2> Polygon(int sides) {
    std::vector<Vec2> corners(sides);
    // The half step puts a flat side, not a corner, across each axis when there are four sides:
    // the angles are -45, -135, -225 and -315 degrees. The minus sign makes the order clockwise.
    for (int i = 0; i < sides; ++i) corners[i] = OnCircle(-360.0f * (i + 0.5f) / sides);
    return corners;
}

/// A rectangle with its corners cut off, clockwise as seen from -z.
std::vector<Vec2> CutRectangle(Vec2 half, float cut) {
    // With a half size of (2, 1) and a cut of 0.5, this is (1.5, 0.5), and the outline starts (-2,
    // -0.5), (-2, 0.5), (-1.5, 1). A cut of 0 makes the corners coincide in pairs, but there are
    // still eight.
    const Vec2 in = half - cut;
    return {{-half.x, -in.y}, {-half.x, in.y}, {-in.x, half.y}, {in.x, half.y},
            {half.x, in.y},   {half.x, -in.y}, {in.x, -half.y}, {-in.x, -half.y}};
}

std::vector<Vec3> Ring(std::span<const Vec2> outline, const Mat4& placement) {
    std::vector<Vec3> ring;
    ring.reserve(outline.size());
    for (const Vec2 corner : outline) ring.push_back(TransformPoint(placement, Vec3(corner, 0)));
    return ring;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    paint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Place(Vec3 position, Quat rotation, Vec3 scale) {
    // Replaces the earlier placement instead of adding to it. Faces already stored keep theirs, as
    // their corners were transformed on the way in.
    placement = ComposeMatrix(position, rotation, scale);
    return *this;
}

MeshBuilder& MeshBuilder::Face(std::span<const Vec3> corners) {
    return Face(corners, {});
}

MeshBuilder& MeshBuilder::Face(std::span<const Vec3> corners, std::span<const Color> cornerColors) {
    const int first = static_cast<int>(vertices.size());
    const int count = static_cast<int>(corners.size());
    // Placed before the normal is taken, so an uneven scale still gives normals that fit the final
    // shape.
    for (const Vec3 corner : corners) vertices.push_back(TransformPoint(placement, corner));

    Vec3 normal;
    for (int b = first + 1; b + 1 < first + count; ++b) {
        const Vec3 area = Cross(vertices[b] - vertices[first], vertices[b + 1] - vertices[first]);
        if (Length(area) < 1e-8f) continue;  // Where a ring has shrunk to a point.
        normal += area;
        // A fan around the first corner, which covers the face only if it is convex.
        triangles.insert(triangles.end(), {first, b, b + 1});
    }
    // No triangle was kept, so the corners are taken back. Normals, uvs and colours have not been
    // added yet, and the four arrays stay equally long.
    if (normal == Vec3(0)) {
        vertices.resize(first);
        return *this;
    }

    constexpr Vec2 kCornerUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < count; ++i) {
        normals.push_back(Normalized(normal));
        // Beyond four corners the uvs start over: the fifth gets (0, 0) again.
        uvs.push_back(kCornerUvs[i % 4]);
        colors.push_back(cornerColors.empty() ? paint : cornerColors[i]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    const Vec3 low = center - size / 2.0f;
    const Vec3 high = center + size / 2.0f;
    const Vec2 outline[] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    return Prism(outline, low.z, high.z);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // The end rings are inset by the whole bevel, the middle ones not at all. For a half size of 1
    // and a bevel of 0.2, the ring at z -1 is a plain square reaching 0.8, and the one at -0.8
    // reaches 1 with its corners cut by 0.2.
    const auto ringAt = [&](float z, float inset) {
        return Ring(CutRectangle(Vec2(half) - inset, bevel - inset), ComposeMatrix(center + Vec3(0, 0, z)));
    };
    const std::vector<Vec3> rings[] = {ringAt(-half.z, bevel), ringAt(bevel - half.z, 0),
                                       ringAt(half.z - bevel, 0), ringAt(half.z, bevel)};
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Ball(Vec3 center, Vec3 radii, int sides) {
    const std::vector<Vec2> outline = Polygon(sides);
    // Rings are stacked along z, so this turns z upwards and puts the poles on the vertical axis.
    // The radii are applied after the turn and so belong to the ball's own x, y and z.
    const Mat4 upright = ComposeMatrix(center, {}, radii) * ComposeMatrix({}, LookRotation(kUp));
    // Eight sides give five bands, with rings at -90, -54, -18, 18, 54 and 90 degrees.
    const int bands = std::max(2, (sides + 1) / 2 + 1);

    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= bands; ++i) {
        const Vec2 latitude = OnCircle(180.0f * i / bands - 90);
        // Exactly 0 at the poles, where rounding could leave a sliver. Face then drops both caps.
        const float radius = i == 0 || i == bands ? 0 : latitude.x;
        rings.push_back(Ring(outline, upright * ComposeMatrix({0, 0, latitude.y}, {}, Vec3(radius))));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const std::vector<Vec2> outline = Polygon(sides);
    const Quat facing = LookRotation(to - from);
    const std::vector<Vec3> rings[] = {Ring(outline, ComposeMatrix(from, facing, Vec3(fromRadius))),
                                       Ring(outline, ComposeMatrix(to, facing, Vec3(toRadius)))};
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Prism(std::span<const Vec2> outline, float fromZ, float toZ) {
    const std::vector<Vec3> rings[] = {Ring(outline, ComposeMatrix({0, 0, fromZ})),
                                       Ring(outline, ComposeMatrix({0, 0, toZ}))};
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Loft(std::span<const std::vector<Vec3>> rings) {
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const std::vector<Vec3>& near = rings[r];
        const std::vector<Vec3>& far = rings[r + 1];
        for (std::size_t i = 0; i < near.size(); ++i) {
            // Wraps round, so that the last corner is joined to the first.
            const std::size_t next = (i + 1) % near.size();
            Face({near[i], far[i], far[next], near[next]});
        }
    }
    Face(rings.front());
    // Reversed, because this cap faces the opposite way to the first.
    return Face(std::vector<Vec3>(rings.back().rbegin(), rings.back().rend()));
}

MeshPtr MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    // Must precede the triangles, whose indices are checked against the vertices. Everything is
    // copied, so the builder can go on and build again.
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUvs(uvs);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    return mesh;
}

MeshPtr MakeDisc(float radius, int sides) {
    std::vector<Vec2> uvs(sides);
    std::vector<int> triangles;
    for (int i = 0; i < sides; ++i) uvs[i] = {static_cast<float>(i) / sides, 0};
    // A fan from corner 0: eight sides make six triangles.
    for (int i = 1; i + 1 < sides; ++i) triangles.insert(triangles.end(), {0, i, i + 1});

    auto mesh = std::make_shared<Mesh>("disc");
    mesh->SetVertices(Ring(Polygon(sides), ComposeMatrix({}, {}, Vec3(radius))));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}
