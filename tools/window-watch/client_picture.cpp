#include "client_picture.h"

#include <algorithm>
#include <bit>
#include <memory>

#include <X11/Xutil.h>
#include <stb_image_write.h>

#include "engine/core/error.h"

namespace {

/// Each channel of a black pixel at most, in 1/255: none of the game's colours is as dark.
constexpr int kBlackest = 8;
constexpr int kChannels = 3;

std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

/// Xlib's XDestroyImage is a macro.
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

}  // namespace

std::optional<ClientPicture> ClientPicture::Read(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return std::nullopt;
    }
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
    if (!image) return std::nullopt;
    // Every server that the watch runs on keeps true colour in 32-bit words of this machine's order.
    Require(image->bits_per_pixel == 32 && image->byte_order == LSBFirst, "the server keeps {}-bit pixels",
            image->bits_per_pixel);

    ClientPicture picture;
    picture.size = {image->width, image->height};
    picture.bytes.reserve(static_cast<std::size_t>(kChannels) * image->width * image->height);
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x) {
            picture.bytes.push_back(Channel(row[x], image->red_mask));
            picture.bytes.push_back(Channel(row[x], image->green_mask));
            picture.bytes.push_back(Channel(row[x], image->blue_mask));
        }
    }
    return picture;
}

double ClientPicture::BlackShare() const {
    std::size_t black = 0;
    for (std::size_t start = 0; start < bytes.size(); start += kChannels) {
        if (std::max({bytes[start], bytes[start + 1], bytes[start + 2]}) <= kBlackest) ++black;
    }
    return static_cast<double>(black) / static_cast<double>(size.x * size.y);
}

void ClientPicture::SavePng(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    stbi_flip_vertically_on_write(0);  // The rows run from the top already.
    const bool written =
        stbi_write_png(file.c_str(), size.x, size.y, kChannels, bytes.data(), size.x * kChannels);
    Require(written, "cannot write {}", file.string());
}
