#pragma once

#include <compare>
#include <string>
#include <utility>

/// Names a pair of GLSL files in `assets/shaders`; none by default. They are compiled on first use, each
/// after `prelude.glsl`, which lists what they are given.
class Shader {
public:
    Shader() = default;
    /// `<fragment>.frag` with `<vertex>.vert`. The default hands on `vUv` and the vertex's own `vColor`,
    /// which is all that a screen effect or an image's material needs.
    explicit Shader(std::string fragment, std::string vertex = "unlit")
        : fragment(std::move(fragment)), vertex(std::move(vertex)) {}

    /// Vertex colour times material colour in the light, shadows and fog of the atmosphere. Also reads
    /// "_Gloss" (0 to 1) and the colour "_Emission".
    static Shader Lit() { return Shader("lit", "lit"); }
    /// Vertex colour times material colour times main texture.
    static Shader Unlit() { return Shader("unlit"); }
    /// Flows between the material's colour and the brighter colour "_Glow".
    static Shader Lava() { return Shader("lava", "liquid"); }
    /// The material's colour with moving highlights.
    static Shader Water() { return Shader("water", "liquid"); }
    /// Unlit discs whose rim fades over the fraction "_Softness" of their radius; "_Hole" makes rings.
    static Shader Particle() { return Shader("particle"); }

    explicit operator bool() const { return !fragment.empty(); }
    const std::string& Name() const { return fragment; }
    const std::string& VertexName() const { return vertex; }
    auto operator<=>(const Shader&) const = default;

private:
    std::string fragment;
    std::string vertex;
};
