/*
 * Sets up offscreen drawing and writes captured screens below the build folder, located from the
 * running program's own path.
 */
#include "support/pictures.h"

#include "engine/render/graphics.h"

EngineSettings WithGraphics(EngineSettings settings) {
    settings.display = DisplayMode::Offscreen;
    return settings;
}

// The path does not depend on the working directory.
TexturePtr SavePicture(const std::string& name) {
    // Test programs are in build/tests.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    TexturePtr picture = Graphics::CaptureScreen();
    picture->SavePng(build / "pictures" / (name + ".png"));
    return picture;
}

void PrintTo(const Color& color, std::ostream* out) {
    PrintTo(color.ToVec4(), out);
}
