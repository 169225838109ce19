#include "engine/render/gl/edge_smoother.h"

EdgeSmoother::EdgeSmoother() {
    material->mainTexture = std::make_shared<Texture>(IVec2(1));  // Each draw puts the picture in its place.
    material->twoSided = true;
}

void EdgeSmoother::Prepare(Device& device) const {
    device.Prepare(*material);
}

void EdgeSmoother::Draw(Device& device, GLuint picture) const {
    device.SetView({});
    device.Draw(device.Uploaded(cover), 0, *material, {.mainTexture = picture});
}
