#include "support/virtual_desktop.h"

#include <fstream>

#include "engine/core/error.h"

namespace {

std::vector<std::string> ServerCommand(IVec2 size, const std::filesystem::path& folder) {
    // The server picks a free display, and writes its number once it is ready.
    return {"sh", "-c",
            fmt::format(
                "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 {}x{}x24 -fbdir \"$0\" 2>/dev/null",
                size.x, size.y),
            folder};
}

}  // namespace

VirtualDesktop::VirtualDesktop(IVec2 size, const std::filesystem::path& folder)
    : size(size), folder(folder), server(ServerCommand(size, folder), folder / "display") {
    Await("Xvfb", [this] {
        Require(!server.HasEnded(), "Xvfb does not start");
        return server.Output().ends_with('\n');
    });
    displaySetting = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
}

void VirtualDesktop::Drag(const std::vector<Vec2>& points) const {
    std::vector<std::string> words;
    for (const Vec2& point : points) {
        const IVec2 pixel = PixelAt(point);
        words.insert(words.end(), {"mousemove", std::to_string(pixel.x), std::to_string(pixel.y)});
        if (&point == &points.front()) words.insert(words.end(), {"mousedown", "1"});
    }
    words.insert(words.end(), {"mouseup", "1"});
    SendInput(std::move(words));
}

// The server keeps its screen in an XWD file: a header of big-endian words, a palette, then the rows.
Color VirtualDesktop::ColorAt(Vec2 point) const {
    std::ifstream file(folder / "Xvfb_screen0", std::ios::binary);
    const auto byteAt = [&file](int offset) { return file.seekg(offset).get(); };
    const auto word = [&](int index) { return byteAt(4 * index + 2) << 8 | byteAt(4 * index + 3); };
    const int headerBytes = word(0);
    const int rowBytes = word(12);
    const int paletteBytes = 12 * word(19);

    const IVec2 pixel = PixelAt(point);
    const int start = headerBytes + paletteBytes + pixel.y * rowBytes + pixel.x * 4;
    return Rgb(byteAt(start + 2) << 16 | byteAt(start + 1) << 8 | byteAt(start));
}

void VirtualDesktop::SendInput(std::vector<std::string> words) const {
    words.insert(words.begin(), {"env", displaySetting, "xdotool"});
    Process tool(std::move(words), folder / "xdotool.log");
    const bool sent = tool.Succeeds();
    Require(sent, "xdotool failed: {}", tool.Output());
}
