#include "support/pictures.h"

#include "engine/render/graphics.h"

EngineSettings WithGraphics(EngineSettings settings) {
    settings.display = DisplayMode::Offscreen;
    return settings;
}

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

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few blocks for the life of the process. Unloading it would make them look leaked,
// so it stays loaded, and the leak check stays on for everything.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
