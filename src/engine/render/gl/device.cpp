/*
 * Draws meshes with OpenGL while keeping track of the state that carries over between draws.
 * SetView comes before the draws of a view; each Draw then picks a program variant, sends the
 * material and placement, and sets blending and culling. Programs are compiled on first use or
 * ahead of time by Prepare, and receive the view's values whenever they are switched to.
 * BeginPicture sweeps the caches, restarts the counters and releases the shader compiler if
 * anything was compiled since the last time.
 */
#include "engine/render/gl/device.h"

#include <malloc.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace {

/// Frees the driver's shader compiler, which holds over ten megabytes in small pieces, until it is next
/// needed.
void ReleaseCompiler() {
    glReleaseShaderCompiler();
#ifdef __GLIBC__
    // Freed memory can stay with the process in glibc's heap; this hands what it can back to the
    // system.
    malloc_trim(0);
#endif
}

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Blended surfaces are tested against depth but do not write it, or they would hide what is
    // drawn behind them later.
    glDepthMask(blend == Blend::Opaque);
    // The picture's own opacity is left alone, or the desktop could show through the window.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                        GL_ONE);
}

/// Turns normals as `linear` turns surfaces. Unlike the inverse, it survives a scale of nothing.
glm::mat3 NormalMatrix(const glm::mat3& linear, bool mirrored) {
    // The cofactors are the inverse transpose times the determinant, so they keep its direction
    // without dividing. A scale of (2, 1, 1) gives (1, 2, 2), which points normals the same way as
    // (0.5, 1, 1). A mirroring has a negative determinant, which the sign below undoes. The result
    // is not of unit length.
    const glm::mat3 cofactors(Cross(linear[1], linear[2]), Cross(linear[2], linear[0]),
                              Cross(linear[0], linear[1]));
    return mirrored ? -cofactors : cofactors;
}

}  // namespace

MeshPtr CoverTriangle() {
    auto cover = std::make_shared<Mesh>();
    // The corners at 3 lie outside clip space, so one triangle covers the whole screen without a
    // diagonal seam. Texture coordinates run to 2 there, which makes them exactly 0 to 1 across
    // the visible part.
    cover->SetVertices({{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}});
    cover->SetUvs({{0, 0}, {0, 2}, {2, 0}});
    cover->SetTriangles({0, 1, 2});
    return cover;
}

Device::Device() {
    glEnable(GL_DEPTH_TEST);
    // Surfaces at an equal depth pass, so a later draw can cover an earlier one in the same place.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::BeginPicture() {
    meshes.Sweep();
    textures.Sweep();
    if (std::exchange(hasCompiled, false)) ReleaseCompiler();
    drawCalls = 0;
    triangles = 0;
}

void Device::Target(GLuint framebuffer, IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Device::ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearDepth() {
    // Clearing obeys the depth mask, which a blended draw leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Device::SetView(const View& value) {
    view = value;
    // Makes the next draw bind its program again and send the new view, even if it is the same
    // program as before.
    programInUse = nullptr;
    glActiveTexture(GL_TEXTURE0 + Program::kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, view.shadowMap);
    // The main unit stays active between calls. SendMaterial relies on this when it binds the main
    // texture without choosing a unit.
    glActiveTexture(GL_TEXTURE0 + Program::kMainTextureUnit);
}

void Device::Draw(const GpuMesh& mesh, std::size_t part, const Material& material,
                  const DrawOptions& options) {
    const bool textured = options.mainTexture != 0 || material.mainTexture;
    // Only the lit shader has a shadowed variant, and Prepare compiles by the same rule.
    const bool shadowed = options.shadowed && material.shader == Shader::Lit();
    const Program& program = UseProgram(material.shader, {textured, shadowed});
    SendMaterial(program, material, options.mainTexture);
    SendPlacement(program, options);
    SetBlend(material.blend);
    Switch(GL_CULL_FACE, !material.twoSided);

    triangles += mesh.Draw(part);
    ++drawCalls;
}

void Device::Prepare(const Material& material) {
    const bool textured = static_cast<bool>(material.mainTexture);
    Compiled(material.shader, {textured, false});
    if (material.shader == Shader::Lit()) Compiled(material.shader, {textured, true});
}

const Program& Device::Compiled(const Shader& shader, Program::Variant variant) {
    // The program is built only if this pair of shader and variant is not there yet.
    const auto [entry, isNew] = programs.try_emplace({shader, variant}, shader, variant);
    if (isNew) {
        hasCompiled = true;
        // After a build, nothing is assumed about which program is bound, so UseProgram binds
        // again and resends the view.
        programInUse = nullptr;
    }
    return entry->second;
}

const Program& Device::UseProgram(const Shader& shader, Program::Variant variant) {
    const Program& program = Compiled(shader, variant);
    if (&program != programInUse) {
        programInUse = &program;
        program.Use();
        SendView(program);
    }
    return program;
}

void Device::SendView(const Program& program) const {
    const Lighting& lighting = view.lighting;
    program.Set(Uniform::Time, static_cast<float>(Time::Now()));
    program.Set(Uniform::ScreenSize, Screen::Size());
    program.Set(Uniform::Eye, view.eye);
    program.Set(Uniform::ToSun, Normalized(lighting.toSun));
    program.Set(Uniform::SunColor, Channels(lighting.sunColor));
    program.Set(Uniform::AmbientSky, Channels(lighting.ambientSky));
    program.Set(Uniform::AmbientGround, Channels(lighting.ambientGround));
    program.Set(Uniform::FogColor, Channels(lighting.skyHorizon));
    // Keeps the range at least 1 wide, so that it cannot be empty or reversed. A start of 35 with
    // an end of 20 gives 36.
    program.Set(Uniform::FogRange, Vec2(lighting.fogStart, std::max(lighting.fogEnd, lighting.fogStart + 1)));
    program.Set(Uniform::ShadowStrength, lighting.shadowStrength);
}

void Device::SendMaterial(const Program& program, const Material& material, GLuint mainTexture) {
    program.Set(Uniform::Color, material.color.ToVec4());
    program.Set(Uniform::MainTexScale, material.mainTextureScale);
    for (const auto& [name, type, location, textureUnit] : program.Properties()) {
        if (type == GL_FLOAT) {
            glUniform1f(location, material.GetFloat(name));
        } else if (type == GL_FLOAT_VEC4) {
            const Vec4 value = material.GetVector(name);
            glUniform4fv(location, 1, &value.x);
        } else {
            glActiveTexture(GL_TEXTURE0 + textureUnit);
            glBindTexture(GL_TEXTURE_2D, Uploaded(material.GetTexture(name)));
            // Goes back to the main unit after each property, for the next bind and for later
            // draws.
            glActiveTexture(GL_TEXTURE0 + Program::kMainTextureUnit);
        }
    }
    // A texture given with the draw takes the place of the material's own.
    glBindTexture(GL_TEXTURE_2D, mainTexture != 0 ? mainTexture : Uploaded(material.mainTexture));
}

void Device::SendPlacement(const Program& program, const DrawOptions& options) const {
    Mat4 model = options.placement;
    // The view projection expects points measured from the eye. Subtracting first keeps numbers
    // small: an object at 10003 seen from 10000 is placed at 3, before rounding in the matrix
    // product can make it tremble.
    model[3] -= Vec4(view.eye, 0);
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    // Mirroring reverses the order of a triangle's corners on screen, so the front face flips with
    // it. Otherwise culling would remove the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    program.Set(Uniform::Model, model);
    program.Set(Uniform::ModelViewProjection, view.viewProjection * model);
    program.Set(Uniform::NormalMatrix, NormalMatrix(glm::mat3(model), mirrored));

    Mat4 shadowMatrix = view.shadowMatrix;
    // The y column's z is the change in shadow depth for one unit of height. Adding it this many
    // times compares depth as if the surface were raised by the clearance, while the place looked
    // up in the shadow map stays the same.
    shadowMatrix[3].z += options.shadowClearance * shadowMatrix[1].z;
    program.Set(Uniform::ShadowMatrix, shadowMatrix);
}
