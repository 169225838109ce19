#pragma once

#include "engine/core/gradient.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

/// Throws small, short-lived shapes from its object, in game time. They stay behind when it moves on.
class ParticleEffect : public Renderer {
public:
    enum class Look {
        Disc,      ///< Faces the camera: drops, sparks, puffs.
        Glow,      ///< A soft disc that adds its light: fire, sparkles.
        Ripple,    ///< A ring that lies flat.
        Confetti,  ///< A tumbling scrap of paper.
    };

    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    Look look = Look::Disc;
    bool playOnEnable = false;
    int burst = 12;      ///< Particles thrown at once by `Play`.
    float rate = 0;      ///< Particles a second after that.
    float duration = 1;  ///< Seconds for which `rate` lasts.
    bool loops = false;  ///< Whether `rate` lasts until `Stop` instead.

    Vec3 area;             ///< The size of the box in which particles start, in the object's axes.
    Vec3 direction = kUp;  ///< In the object's axes.
    float spread = 30;     ///< Greatest degrees away from `direction`; 180 for all around.
    Range speed{2, 4};
    Vec3 acceleration;  ///< In world axes.
    float drag = 0;     ///< The rate at which speed is lost, per second.

    Range lifetime{0.5f, 0.8f};
    Range size{0.15f, 0.3f};            ///< Across, in world units.
    std::vector<Color> colors{kWhite};  ///< Each particle takes one of them.
    /// Factors over a particle's life, from 0 to 1.
    Keyframes<float> sizeOverLife{{{0, 1}}};
    Gradient colorOverLife{{{0.6f, kWhite}, {1, kWhite.WithAlpha(0)}}};

    /// Starts this effect and those on the active objects below it. Particles in flight carry on.
    void Play();
    /// Ends the emission here and below.
    void Stop();
    /// Whether it is emitting, or has particles in flight.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }

    Bounds WorldBounds() const override;
    Shape ShapeSeenFrom(Vec3 eye, Quat facing) override;

    /// What an effect is drawn with unless it is given a material.
    static MaterialPtr MaterialFor(Look look);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Only how it started: where it is follows from its age, so unseen particles cost next to nothing.
    struct Particle {
        double bornAt = 0;
        float lifetime = 0;
        Vec3 origin;
        Vec3 velocity;
        Vec3 spin;  ///< Degrees a second.
        float size = 0;
        Color color;

        float Age() const;
    };

    void OnFrame() override;
    void Start();
    void Emit(int count);
    Vec3 RandomDirection();
    Vec3 PositionOf(const Particle& particle) const;
    Quat RotationOf(const Particle& particle, Quat cameraFacing) const;

    std::vector<Particle> particles;
    MeshPtr quads;
    Random random;
    bool emitting = false;
    float emittedFor = 0;
    float owed = 0;  ///< The fraction of a particle that `rate` has not thrown yet.
};
