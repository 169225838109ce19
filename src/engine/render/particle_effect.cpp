/*
 * Emits particles and rebuilds one mesh of quads from them for each view. Start sends the burst at
 * once, and OnFrame removes the dead and then emits at the steady rate. A particle stores only its
 * state at birth; its position, turn, size and colour follow from its age whenever they are
 * needed, so nothing is moved from frame to frame.
 */
#include "engine/render/particle_effect.h"

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace {

constexpr std::size_t kMaxParticles = 1000;
constexpr float kMaxSpin = 540;
// These serve as texture coordinates too. Their order matches the triangles 0 1 2 and 3 2 1 in
// ShapeSeenFrom.
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

/// Gives each effect a sequence of its own.
struct Seeds {
    int next = 1;
};

}  // namespace

void ParticleEffect::Play() {
    for (const Ref<ParticleEffect>& effect : Object().FindAllInChildren<ParticleEffect>()) effect->Start();
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleEffect>& effect : Object().FindAllInChildren<ParticleEffect>()) {
        // Particles already in the air live out their time.
        effect->emitting = false;
    }
}

Bounds ParticleEffect::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        const Vec3 position = PositionOf(particle);
        // A square quad's corners are about 0.71 of its size from the centre, so reaching out by
        // the full size covers it however it is turned.
        const float reach = particle.size * sizeOverLife.Evaluate(particle.Age() / particle.lifetime);
        bounds.Include(position - reach);
        bounds.Include(position + reach);
    }
    return bounds;
}

Renderer::Shape ParticleEffect::ShapeSeenFrom(Vec3 /*eye*/, Quat facing) {
    const Vec2 proportions = look == Look::Confetti ? Vec2(1, 0.6f) : Vec2(1);
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> tints;
    std::vector<int> triangles;
    for (const Particle& particle : particles) {
        const float life = particle.Age() / particle.lifetime;
        const Vec3 center = PositionOf(particle);
        const Quat turn = RotationOf(particle, facing);
        const Vec2 extent = proportions * particle.size * sizeOverLife.Evaluate(life);
        const int v = static_cast<int>(vertices.size());
        for (const Vec2& corner : kCorners)
            vertices.push_back(center + turn * Vec3((corner - 0.5f) * extent, 0));
        uvs.insert(uvs.end(), kCorners.begin(), kCorners.end());
        tints.insert(tints.end(), kCorners.size(), particle.color * colorOverLife.Evaluate(life));
        triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 3, v + 2, v + 1});
    }

    if (!quads) quads = std::make_shared<Mesh>();
    quads->Clear();
    quads->SetVertices(std::move(vertices));
    quads->SetUvs(std::move(uvs));
    quads->SetColors(std::move(tints));
    quads->SetTriangles(std::move(triangles));
    // The vertices are already in world space, hence the identity matrix.
    return {quads, Mat4()};
}

MaterialPtr ParticleEffect::MaterialFor(Look look) {
    auto material =
        Material::Create(Shader::Particle(), look == Look::Glow ? Blend::Additive : Blend::Transparent);
    // Confetti tumbles and ripples lie flat, so their backs can face the camera.
    material->twoSided = true;
    material->SetFloat("_Softness", look == Look::Glow ? 1 : 0.15f);
    if (look == Look::Ripple) material->SetFloat("_Hole", 0.65f);
    if (look == Look::Confetti) material->shader = Shader::Unlit();
    return material;
}

void ParticleEffect::OnCreate() {
    // The seed depends only on the order in which effects are created, so the same order gives the
    // same seeds.
    random.Seed(Service<Seeds>().next++);
    if (!SharedMaterial()) SetSharedMaterial(MaterialFor(look));
}

void ParticleEffect::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Start();
}

void ParticleEffect::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    emitting = false;
}

void ParticleEffect::OnFrame() {
    // Done before emitting, so that the dead make room under `kMaxParticles`.
    std::erase_if(particles, [](const Particle& particle) { return particle.Age() >= particle.lifetime; });
    if (!emitting) return;

    // In its last frame an effect that does not loop counts only the time it had left: with a
    // duration of 1, 0.99 gone and a frame of 0.02, that is 0.01.
    const float seconds = loops ? Time::Delta() : std::min(Time::Delta(), duration - emittedFor);
    emittedFor += Time::Delta();
    emitting = loops || emittedFor < duration;
    owed += rate * seconds;
    // Fractions carry over to later frames. A rate of 30 with frames of 0.02 seconds owes 0.6 and
    // emits none, then owes 1.2, emits one and keeps 0.2.
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    Emit(count);
}

void ParticleEffect::Start() {
    if (!Enabled()) return;
    // With a rate of zero the burst is all there is. Particles from an earlier start stay.
    emitting = rate > 0;
    emittedFor = 0;
    Emit(burst);
}

void ParticleEffect::Emit(int count) {
    const auto within = [this](Range range) { return random.Float(range.min, range.max); };
    const auto inCube = [this] {
        // Braces fix the order of the three draws, which parentheses would leave open, so a seed
        // gives the same particles everywhere.
        return Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    };
    for (int i = 0; i < count && particles.size() < kMaxParticles; ++i) {
        Particle& particle = particles.emplace_back();
        particle.bornAt = Time::Now();
        // The age is divided by the lifetime, so it must not be zero.
        particle.lifetime = std::max(within(lifetime), 0.001f);
        // The origin is a world position, so a particle does not follow the object once it is
        // born.
        particle.origin = Object().DrawPosition() + Object().Rotation() * (inCube() * area / 2.0f);
        particle.velocity = Object().Rotation() * RandomDirection();
        // A statement of its own, so that the speed is surely drawn after the direction.
        particle.velocity *= within(speed);
        particle.spin = inCube() * kMaxSpin;
        particle.size = within(size);
        particle.color = colors.empty() ? kWhite : colors[random.Int(0, static_cast<int>(colors.size()))];
    }
}

Vec3 ParticleEffect::RandomDirection() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding its middle. A spread of 90 gives a half sphere and 180 a whole one.
    const float along = random.Float(std::cos(Radians(spread)), 1);
    const Vec2 aside = OnCircle(random.Float(0, 360)) * std::sqrt(std::max(0.0f, 1 - along * along));
    return LookRotation(direction) * Vec3(aside, along);
}

Vec3 ParticleEffect::PositionOf(const Particle& particle) const {
    const float age = particle.Age();
    // Too little drag would mean dividing by almost zero below, so it counts as none.
    if (drag < 0.01f) return particle.origin + particle.velocity * age + acceleration * (age * age / 2);
    const Vec3 terminal = acceleration / drag;
    // Grows from 0 towards 1 / drag. With a drag of 2, a particle 4 units a second faster than its
    // terminal velocity gains at most 4 * 0.5 = 2 units from that.
    const float coasting = (1 - std::exp(-drag * age)) / drag;
    return particle.origin + terminal * age + (particle.velocity - terminal) * coasting;
}

Quat ParticleEffect::RotationOf(const Particle& particle, Quat cameraFacing) const {
    if (look == Look::Ripple) return Euler(90, 0, 0);
    // The 1 gives each piece a random turn at birth: a spin of 90 starts at 90 degrees and is at
    // 180 after a second.
    if (look == Look::Confetti) return Euler(particle.spin * (1 + particle.Age()));
    return cameraFacing;
}

float ParticleEffect::Particle::Age() const {
    // Subtracting before narrowing to float keeps the precision that a large clock value would
    // lose.
    return static_cast<float>(Time::Now() - bornAt);
}
