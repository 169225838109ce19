#pragma once

#include <map>

#include "engine/render/atmosphere.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/program.h"
#include "engine/render/graphics.h"

/// What all the draws of one pass share.
struct View {
    Vec3 eye;
    Mat4 viewProjection;  ///< For points measured from the eye.
    Lighting lighting;
    GLuint shadowMap = 0;
    Mat4 shadowMatrix;  ///< From points measured from the eye to the shadow map, with the height in z.
};

/// What sets one draw apart, besides its triangles and its material.
struct DrawOptions {
    Mat4 placement;
    bool shadowed = false;
    /// World units that a caster must be above the surface to darken it.
    float shadowClearance = 0;
    GLuint mainTexture = 0;  ///< Takes the place of the material's.
};

/// One triangle over the whole target, with texture coordinates from 0 to 1 across the target.
MeshPtr CoverTriangle();

/// Draws triangles with a material, and keeps what the driver needs for that.
class Device {
public:
    Device();

    /// Frees the copies of meshes and textures that are gone, and starts the statistics anew.
    void BeginPicture();
    /// Compiles the shaders that `material` may need, ahead of its first draw.
    void Prepare(const Material& material);
    /// Draws go to `framebuffer` from now on.
    static void Target(GLuint framebuffer, IVec2 size);
    static void ClearColor(Color color);
    static void ClearDepth();
    void SetView(const View& value);

    const GpuMesh& Uploaded(const MeshPtr& mesh) { return meshes.Get(mesh); }
    GLuint Uploaded(const TexturePtr& texture) { return textures.Get(texture ? texture : white).Name(); }
    /// Fills `texture`, which the driver holds, with the picture in `framebuffer`.
    void CopyPicture(const TexturePtr& texture, GLuint framebuffer) {
        textures.Adopt(texture).CopyPicture(*texture, framebuffer);
    }
    void Draw(const GpuMesh& mesh, std::size_t part, const Material& material,
              const DrawOptions& options = {});

    Graphics::Statistics Stats() const { return {drawCalls, triangles, GlObject::LiveCount()}; }

private:
    const Program& Compiled(const Shader& shader, Program::Variant variant);
    const Program& UseProgram(const Shader& shader, Program::Variant variant);
    void SendView(const Program& program) const;
    void SendMaterial(const Program& program, const Material& material, GLuint mainTexture);
    void SendPlacement(const Program& program, const DrawOptions& options) const;

    GpuCache<Mesh, GpuMesh> meshes;
    GpuCache<Texture, GpuTexture> textures;
    std::map<std::pair<Shader, Program::Variant>, Program> programs;
    TexturePtr white = std::make_shared<Texture>(IVec2(1), kWhite);

    View view;
    const Program* programInUse = nullptr;  ///< It has been sent the view.
    bool hasCompiled = false;               ///< Since the last picture began.
    int drawCalls = 0;
    int triangles = 0;
};
