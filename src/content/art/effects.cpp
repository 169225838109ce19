/*
 * Builds particle effects by filling in the fields of a `ParticleEffect`. Each one starts from the
 * private `Add`, which sets the look, burst, colours and a shrinking size curve, and then
 * overrides what differs; fields left alone keep the component's defaults. Flames and spray carry
 * a second effect on a child object, reachable only through the one returned.
 */
#include "content/art/effects.h"

#include "content/art/model.h"

namespace Effects {
namespace {

using Look = ParticleEffect::Look;

constexpr Vec3 kFalling{0, -9, 0};

ParticleEffect& Add(SceneObject& parent, const char* name, Look look, int burst, std::vector<Color> colors) {
    auto& effect = parent.AddChild(name).Add<ParticleEffect>();
    effect.look = look;
    effect.burst = burst;
    effect.colors = std::move(colors);
    // Each key pairs a point in the particle's life with a size factor: full at 0.3, a tenth at
    // the end.
    effect.sizeOverLife = {{{0.3f, 1}, {1, 0.1f}}};
    return effect;
}

}  // namespace

ParticleEffect& Flames(SceneObject& parent) {
    auto& flames = Add(parent, "Flames", Look::Disc, 14, {Rgb(0xffe14d), Rgb(0xff9a1f), Rgb(0xff5a1f)});
    flames.area = {1.6f, 0.1f, 0.9f};
    flames.speed = {1.5f, 4};
    flames.size = {0.2f, 0.5f};

    auto& smoke = Add(flames.Object(), "Smoke", Look::Disc, 4, {Rgb(0x5c5468, 0.5f)});
    // Copied, so the area of the flames must be set before this.
    smoke.area = flames.area;
    smoke.speed = {1.5f, 2.5f};
    smoke.lifetime = {0.8f, 1.1f};
    smoke.size = {0.5f, 0.8f};
    // Smoke swells from 0.3 to full size, against the shrinking default.
    smoke.sizeOverLife = {{{0, 0.3f}, {1, 1}}};
    return flames;
}

ParticleEffect& Ripple(SceneObject& parent) {
    auto& ripple = Add(parent, "Ripple", Look::Ripple, 1, {kWhite});
    ripple.speed = {0.1f, 0.1f};  // Just enough to stay clear of the surface.
    ripple.spread = 0;
    ripple.lifetime = {0.9f, 0.9f};
    ripple.size = {2.2f, 2.4f};
    ripple.sizeOverLife = {{{0, 0.2f}, {0.4f, 0.7f}, {1, 1}}};
    return ripple;
}

ParticleEffect& Spray(SceneObject& parent) {
    auto& spray = Add(parent, "Spray", Look::Disc, 10, {kWhite, Rgb(0xc9f1ff)});
    spray.area = {1.3f, 0, 0.4f};
    // Leans back by half its rise. Normalizing, from a length of about 1.12, keeps `speed` the
    // real speed.
    spray.direction = Normalized(Vec3(0, 1, -0.5f));
    spray.speed = {2.5f, 4.5f};
    spray.acceleration = kFalling;
    spray.size = {0.12f, 0.26f};
    Ripple(spray.Object());
    return spray;
}

ParticleEffect& Sparkles(SceneObject& parent, Color color) {
    auto& sparkles = Add(parent, "Sparkles", Look::Disc, 12, {color, kWhite});
    // Half a turn to every side of the direction covers the whole sphere.
    sparkles.spread = 180;
    sparkles.speed = {3, 6};
    sparkles.drag = 4;
    sparkles.lifetime = {0.35f, 0.6f};
    return sparkles;
}

ParticleEffect& BoostTrail(SceneObject& parent) {
    auto& trail = Add(parent, "Boost trail", Look::Disc, 8, {kGold, Rgb(0xff8a1f), kWhite});
    trail.Object().SetLocalPosition(-kForward * 0.5f);
    // With lives of 0.25 to 0.45 seconds, this rate keeps roughly 15 to 27 particles in the air.
    trail.rate = 60;
    trail.loops = true;
    trail.direction = -kForward;
    trail.spread = 18;
    trail.lifetime = {0.25f, 0.45f};
    trail.size = {0.25f, 0.5f};
    return trail;
}

ParticleEffect& Confetti(SceneObject& parent, Vec3 position) {
    auto& confetti = Add(parent, "Confetti", Look::Confetti, 60,
                         {kGold, Rgb(0xff5d8f), Rgb(0x35b6ff), Rgb(0x4be08a), Rgb(0xb07bff)});
    confetti.Object().SetLocalPosition(position);
    confetti.area = {2, 0, 2};
    confetti.spread = 40;
    confetti.speed = {5, 11};
    confetti.acceleration = kFalling * 0.5f;
    confetti.drag = 2;
    confetti.lifetime = {1.8f, 2.8f};
    confetti.size = {0.14f, 0.24f};
    // A single key keeps the size constant, so the paper does not shrink.
    confetti.sizeOverLife = {{{0, 1}}};
    return confetti;
}

}  // namespace Effects
