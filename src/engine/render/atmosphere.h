#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// The light, sky and fog of a world. A face in full sun shows `ambientSky + sunColor` times its colour.
struct Lighting {
    Vec3 toSun{0.45f, 0.85f, -0.3f};  ///< Of any length.
    Color sunColor{0.36f, 0.33f, 0.27f};
    Color ambientSky{0.72f, 0.73f, 0.79f};     ///< Light on faces that look up.
    Color ambientGround{0.66f, 0.62f, 0.66f};  ///< Light on faces that look down.

    Color skyTop = Rgb(0x4aa8f5);
    Color skyHorizon = Rgb(0xd4f0ff);  ///< Also the colour of the fog, and of all below the horizon.
    float skyHeight = 25;              ///< Degrees above the horizon at which `skyTop` is reached.

    float fogStart = 35;  ///< World units ahead of the camera.
    float fogEnd = 120;

    float shadowStrength = 1;   ///< The share of the sun that a shadow takes away; 0 for no shadows.
    float shadowDistance = 36;  ///< How far ahead of the camera shadows reach. Shorter is sharper.
};

/// Gives its scene its lighting.
class Atmosphere : public Component {
public:
    Lighting lighting;

    /// That of the active scene's atmosphere, or else of the one enabled last, or else the defaults.
    static Lighting Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
