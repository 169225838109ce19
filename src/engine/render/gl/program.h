#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/shader.h"

/// The uniforms of `prelude.glsl`.
enum class Uniform {
    Color,
    MainTexScale,
    Time,
    ScreenSize,
    Eye,
    Model,
    ModelViewProjection,
    NormalMatrix,
    ToSun,
    SunColor,
    AmbientSky,
    AmbientGround,
    FogColor,
    FogRange,
    ShadowMatrix,
    ShadowStrength,
    Count
};

/// A compiled shader. Its setters act on the program in use.
class Program {
public:
    static constexpr int kMainTextureUnit = 0;
    static constexpr int kShadowMapUnit = 1;

    /// What a shader is compiled for.
    struct Variant {
        bool textured = false;
        bool shadowed = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// A uniform that takes the material's property of its name.
    struct Property {
        std::string name;
        GLenum type = GL_FLOAT;
        GLint location = -1;
        int textureUnit = 0;
    };

    /// Throws if a file is missing or does not compile.
    Program(const Shader& shader, Variant variant);

    void Use() const { glUseProgram(program); }
    const std::vector<Property>& Properties() const { return properties; }

    void Set(Uniform uniform, float value) const { glUniform1f(Location(uniform), value); }
    void Set(Uniform uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, const glm::mat3& value) const {
        glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
    }
    void Set(Uniform uniform, const Mat4& value) const {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Location(Uniform uniform) const { return locations[static_cast<std::size_t>(uniform)]; }
    void FindUniforms();

    GlObject program{GlObject::Kind::Program};
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations{};
    std::vector<Property> properties;
};
