/*
 * Builds a GL program from a shader's two files and finds out where its uniforms go. The
 * constructor compiles both stages for the variant, links them, and sorts the active uniforms into
 * three groups: those of the prelude, found by enum; the main texture and the shadow map, on fixed
 * texture units; and the rest, listed as properties for a material to fill. A failure on the way
 * throws.
 */
#include "engine/render/gl/program.h"

#include "engine/core/asset_files.h"
#include "engine/core/error.h"

namespace {

// Must keep the order of `Uniform`, as a name's position here is its index in `locations`. The
// assertion below checks only the number of names, not their order.
constexpr auto kUniformNames = std::to_array<std::string_view>(
    {"_Color", "_MainTexScale", "uTime", "uScreenSize", "uEye", "uModel", "uModelViewProjection",
     "uNormalMatrix", "uToSun", "uSunColor", "uAmbientSky", "uAmbientGround", "uFogColor", "uFogRange",
     "uShadowMatrix", "uShadowStrength"});
static_assert(kUniformNames.size() == static_cast<std::size_t>(Uniform::Count));

/// The first line of the driver's complaint about a shader or a program.
std::string Complaint(GLuint object, decltype(glGetShaderInfoLog)* read) {
    // Starts as zeros, so an empty log gives an empty string. A log of more than 511 characters is
    // cut off.
    std::array<char, 512> text{};
    read(object, text.size(), nullptr, text.data());
    const std::string_view all = text.data();
    return std::string(all.substr(0, all.find('\n')));
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, Program::Variant variant) {
    const std::string source = fmt::format(
        "#version 300 es\n#define {}\n{}{}{}\n#line 1\n{}", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
        variant.textured ? "#define TEXTURED\n" : "", variant.shadowed ? "#define SHADOWED\n" : "",
        AssetFiles::Read("shaders/prelude.glsl"), AssetFiles::Read("shaders/" + file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until it is detached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail("the shader {} does not compile: {}", file, Complaint(shader, glGetShaderInfoLog));
}

/// A linked program no longer needs its stages, and each is hundreds of kilobytes in the driver.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) glDetachShader(program, stage);
}

}  // namespace

Program::Program(const Shader& shader, Variant variant) {
    AttachStage(program, GL_VERTEX_SHADER, shader.VertexName() + ".vert", variant);
    AttachStage(program, GL_FRAGMENT_SHADER, shader.Name() + ".frag", variant);
    glLinkProgram(program);
    // The stages are already marked for deletion, so detaching them is what lets the driver free
    // them.
    DetachStages(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        Fail("the shader {} does not link: {}", shader.Name(), Complaint(program, glGetProgramInfoLog));
    FindUniforms();
}

void Program::FindUniforms() {
    // `glUniform1i` below acts on the program in use, so this must come first.
    Use();
    // GL ignores values sent to location -1, so the setters may be called for uniforms that this
    // shader doesn't use.
    locations.fill(-1);
    // Units 0 and 1 are taken, so a material's further textures get 2, 3 and so on.
    int nextTextureUnit = kShadowMapUnit + 1;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> text{};
        GLint size = 0;
        GLenum type = GL_FLOAT;
        glGetActiveUniform(program, index, text.size(), nullptr, &size, &type, text.data());
        const std::string name = text.data();
        const GLint location = glGetUniformLocation(program, text.data());

        if (const auto* known = std::ranges::find(kUniformNames, name); known != kUniformNames.end()) {
            // `uTime` is third in the list, so its location goes to index 2, which is
            // `Uniform::Time`.
            locations[known - kUniformNames.begin()] = location;
        } else if (name == "_MainTex" || name == "uShadowMap") {
            // A program keeps its uniforms' values, so the units need setting only once.
            glUniform1i(location, name == "_MainTex" ? kMainTextureUnit : kShadowMapUnit);
        } else if (type == GL_SAMPLER_2D) {
            glUniform1i(location, nextTextureUnit);
            properties.push_back({name, type, location, nextTextureUnit++});
        } else {
            // The shadow map was matched by name above, so it may be another type of sampler.
            Require(type == GL_FLOAT || type == GL_FLOAT_VEC4,
                    "the uniform {} is no float, vec4 or sampler2D", name);
            properties.push_back({name, type, location});
        }
    }
}
