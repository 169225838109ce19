#include "engine/ui/text/fonts.h"

#include <memory>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/error.h"

/// One font file. It stays on the disk, and only the characters that are used are read from it.
struct Fonts::Face {
    static constexpr int kMeasuringSize = 1000;

    /// `drop` and `weight`, in ems, make a face sit on the same line as the others and look as bold.
    Face(const char* path, float drop, float weight)
        : font(TTF_OpenFont(path, kMeasuringSize), TTF_CloseFont), drop(drop), weight(weight) {
        Require(font, "cannot open the font {}", path);
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    TTF_Font* AtSize(int pixelsPerEm) {
        if (std::exchange(size, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font.get(), pixelsPerEm);
        return font.get();
    }

    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font;
    int size = kMeasuringSize;
    float drop;
    float weight;
};

Fonts::Fonts() {
    Require(TTF_Init() == 0, "cannot start the font library: {}", TTF_GetError());
    faces.emplace_back(LATIN_FONT, 0, 0);
    faces.emplace_back(CHINESE_FONT, 0, 0.009f);
    faces.emplace_back(ICON_FONT, 0.5f - kMidline, 0);
}

Fonts::~Fonts() {
    faces.clear();
    TTF_Quit();
}

float Fonts::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_Font* font = FaceFor(code).AtSize(Face::kMeasuringSize);
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / Face::kMeasuringSize;
    }
    return entry->second;
}

GlyphImage Fonts::Render(char32_t code, int pixelsPerEm) {
    Face& face = FaceFor(code);
    TTF_Font* font = face.AtSize(pixelsPerEm);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface is a line high and starts at the pen, unless the character sticks out of that box.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const auto em = static_cast<float>(pixelsPerEm);
    const int drop = static_cast<int>(std::lround(face.drop * em));
    GlyphImage image{{surface->w, surface->h},
                     {std::min(left, 0), std::max(top, TTF_FontAscent(font)) - surface->h - drop}};
    for (std::ptrdiff_t y = surface->h - 1; y >= 0; --y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        image.coverage.insert(image.coverage.end(), row, row + surface->w);
    }
    return image.Trimmed().Thickened(face.weight * em);
}

Fonts::Face& Fonts::FaceFor(char32_t code) {
    const bool isPrivateUse = code >= 0xe000 && code <= 0xf8ff;
    if (isPrivateUse) return faces.back();
    const auto face = std::ranges::find_if(faces, [code](const Face& candidate) {
        return TTF_GlyphIsProvided32(candidate.font.get(), code) != 0;
    });
    return face != faces.end() ? *face : faces.front();
}
