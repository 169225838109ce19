/*
 * Builds a fixed scene out of simple shapes: a track of slabs with lava, ice, water and stairs,
 * two cars, trees, looping particle effects and a camera. Show turns a finished shape into a scene
 * object with a material. The shapes come from chained calls in which Place and Paint apply to
 * what is added after them, so the order within a chain matters.
 */
#include "toy_world.h"

#include "engine/geometry/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"

namespace {

MeshRenderer& Show(const MeshBuilder& shape, MaterialPtr material = Material::Lit()) {
    return AddMesh(SceneObject::Create("Shape"), shape.Build(), std::move(material));
}

void BuildTrack() {
    // Slabs are 4 long and are placed 4 apart, so they touch. The centre lies 2 below the given
    // top, half the height of 4.
    const auto slab = [](float z, float top) { return MeshBuilder().Box({0, top - 2, z}, {7, 4, 4}); };
    for (const float z : {-8.0f, -4.0f, 0.0f}) Show(slab(z, 0), Material::Lit(Rgb(0xffe9b8)));
    Show(slab(4, -0.3f), Material::Lava());
    const MaterialPtr ice = Material::Lit(Rgb(0xbfeaff));
    ice->SetFloat("_Gloss", 0.8f);
    Show(slab(8, 0), ice);
    // The bed's top at -1.2 is also the bottom of the water, which is 1 deep and reaches up to
    // -0.2.
    Show(slab(12, -1.2f), Material::Lit(Rgb(0xffe9b8)));
    Show(MeshBuilder().Box({0, -0.7f, 12}, {7, 1, 4}), Material::Water());
    for (int i = 0; i < 8; ++i) Show(slab(16.0f + 4.0f * i, 0.5f * i), Material::Lit(Rgb(0xffb3a0)));
}

void BuildCar(Vec3 position, Color paint) {
    MeshBuilder car;
    car.Place(position).Paint(paint).BevelledBox({0, 1, 0}, {0.9f, 0.6f, 1.6f}, 0.12f);
    // The last colour is meant for the two slanting bars that follow.
    car.Paint(Rgb(0xffd9b3)).Ball({0, 1.65f, 0}, 0.35f, 10).Paint(Rgb(0x39405a));
    for (const float x : {-0.6f, 0.6f}) car.Cylinder({x, 0.1f, -0.7f}, {x, 1.9f, 0.7f}, 0.12f);
    Show(car).castsShadows = true;
}

void BuildScenery() {
    // The meadow's top is at -4, where the slabs of height 0 end and the trees stand.
    Show(MeshBuilder().Paint(Rgb(0x8fdc78)).Box({0, -4.5f, 0}, {400, 1, 400}));
    // A fixed seed puts the trees in the same places in each picture.
    Random random(1);
    for (int i = 0; i < 60; ++i) {
        MeshBuilder tree;
        // Values in braces are evaluated from left to right, so x is drawn before z with any
        // compiler. The trees stay left of the track, whose edge is at -3.5.
        tree.Place({random.Float(-60, -7), -4, random.Float(0, 80)}).Paint(Rgb(0xa9744a));
        tree.Cylinder({}, {0, 2, 0}, 0.3f, 5).Paint(Rgb(0x3fbf6f)).Ball({0, 3, 0}, 1.5f);
        Show(tree).castsShadows = true;
    }
}

}  // namespace

void BuildToyWorld() {
    BuildTrack();
    BuildCar({1.6f, 0, -0.5f}, Rgb(0xff5a4d));
    BuildCar({-1.6f, 0, 0.5f}, Rgb(0x4d7cff));
    BuildScenery();

    using Look = ParticleEffect::Look;
    // The three effects stand above the lava, the water and the ice.
    for (const auto& [look, z] : {std::pair(Look::Glow, 4), {Look::Disc, 12}, {Look::Confetti, 8}}) {
        SceneObject& object = SceneObject::Create("Effect");
        object.SetPosition(Vec3(0, 0, z));
        object.Add<ParticleEffect>([look = look](ParticleEffect& effect) {
            effect.look = look;
            effect.playOnEnable = effect.loops = true;
            effect.rate = 30;
            effect.colors = {Rgb(0xffb030), Rgb(0xff5080)};
        });
    }

    SceneObject& eye = SceneObject::Create("Camera");
    // Looks from the right and above at the point (13 - 13, 6 - 5, -9 + 12) = (0, 1, 3), just over
    // the track.
    eye.SetPose({13, 6, -9}, LookRotation({-13, -5, 12}));
    eye.Add<Camera>().lensShift = 0.05f;
}
