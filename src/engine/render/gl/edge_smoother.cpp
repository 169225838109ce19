#include "engine/render/gl/edge_smoother.h"

EdgeSmoother::EdgeSmoother() {
    for (const MaterialPtr& pass : {flatCopy, material}) {
        pass->mainTexture = std::make_shared<Texture>(IVec2(1));  // Each draw puts the picture in its place.
        pass->twoSided = true;
    }
}

void EdgeSmoother::Prepare(Device& device) const {
    device.Prepare(*flatCopy);
    device.Prepare(*material);
}

void EdgeSmoother::Draw(Device& device, GLuint picture) const {
    // Most pixels lie on flat ground and need only a copy, which a cheap pass makes of every pixel. It
    // marks the flat ones as nearer, so that the full smoothing, drawn behind them, runs only on the rest:
    // the software renderer skips a block of pixels that the depth test rejects before shading it. The
    // copy sets every pixel's depth, so none need be cleared.
    device.SetView({});
    glDepthFunc(GL_ALWAYS);
    device.Draw(device.Uploaded(cover), 0, *flatCopy, {.mainTexture = picture});
    glDepthFunc(GL_LEQUAL);
    device.Draw(device.Uploaded(cover), 0, *material, {.mainTexture = picture});
}
