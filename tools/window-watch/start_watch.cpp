/*
 * Samples a window over time and reduces the samples to a few figures and three pictures. Look
 * finds the window and reads it, then passes the picture, or none, to Note, which keeps the
 * milestones and hands over to NoteFilling once a drawn picture has come. Figures and SavePictures
 * only read what these have gathered. Times count in seconds from one common start and must not
 * decrease from call to call.
 */
#include "start_watch.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

namespace {

using Json = nlohmann::ordered_json;

/// To the millisecond, or to a thousandth of the window's area.
Json Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json Rounded(const std::optional<double>& value) {
    // A milestone that was never reached becomes a JSON null, not a zero.
    return value ? Rounded(*value) : Json();
}

std::string SizeText(IVec2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

/// As X geometries are written.
std::string AreaText(const ScreenArea& area) {
    return fmt::format("{}{:+}{:+}", SizeText(area.size), area.corner.x, area.corner.y);
}

/// Within a pixel of the game's own shape, which is tall.
bool IsNineBySixteen(IVec2 size) {
    // 16 is what one pixel of width adds: 451x800 gives 7216 - 7200 = 16 and passes, 452x800 gives
    // 32 and does not.
    return std::abs(16 * size.x - 9 * size.y) <= 16;
}

}  // namespace

StartWatch::StartWatch(const std::string& displayName, std::string title)
    : display(Connect(displayName)), title(std::move(title)) {}

void StartWatch::Look(double seconds) {
    // Searched for again whenever the known window is not shown, as a program may replace its
    // window while it starts.
    if (!window || !IsShown(display.get(), *window)) window = FindTitled(display.get(), title);
    std::optional<ClientPicture> picture;
    if (window) picture = ClientPicture::Read(display.get(), *window);
    // A read without a picture leaves the areas alone, so that Figures can still tell the last
    // ones after the window is hidden.
    if (picture) {
        client = ClientAreaOf(display.get(), *window);
        frame = FrameOf(display.get(), *window);
    }
    Note(seconds, std::move(picture));
}

void StartWatch::Note(double seconds, std::optional<ClientPicture> picture) {
    ++reads;
    if (picture && !firstShown) firstShown = seconds;
    if (picture && !firstPicture && picture->IsDrawn()) {
        firstPicture = seconds;
        first = picture;
    }
    // Comes after firstPicture is set, so that the first picture is judged too, and before the
    // move below empties the picture.
    if (firstPicture) NoteFilling(seconds, picture);
    if (picture) last = std::move(picture);
}

void StartWatch::NoteFilling(double seconds, const std::optional<ClientPicture>& picture) {
    // A window that is not shown counts as wholly black for the time, but never as the worst
    // picture.
    const double blackShare = picture ? picture->BlackShare() : 1;
    if (blackShare == 0) {
        if (!firstFilled) firstFilled = seconds;
        // Closes the open stretch: unfilled reads at 0.30 and 0.32 and a filled one at 0.35 add
        // 0.05 s.
        if (unfilledSince) unfilledSeconds += seconds - *std::exchange(unfilledSince, std::nullopt);
    } else {
        ++unfilledReads;
        if (!unfilledSince) unfilledSince = seconds;
    }
    // Strictly more, so the earliest of equals stays, and a run without any black has no worst
    // picture.
    if (picture && blackShare > worstBlackShare) {
        worstBlackShare = blackShare;
        worst = picture;
    }
}

Json StartWatch::Figures(double seconds) const {
    // A stretch still open at the end counts up to `seconds`, without being closed.
    const double unfilled = unfilledSeconds + (unfilledSince ? seconds - *unfilledSince : 0);
    std::string verdict;
    if (!firstShown) {
        verdict = "never shown";
    } else if (!firstPicture) {
        verdict = "shown, never drawn";
    } else if (!firstFilled) {
        verdict = "never filled";
    } else if (unfilled == 0) {
        verdict = "filled from the first picture";
    } else {
        verdict = fmt::format("not filled for {:.2f} s after the first picture", unfilled);
    }
    if (firstShown) verdict += IsNineBySixteen(client.size) ? ", ends 9:16" : ", does not end 9:16";

    return {{"first_mapped_s", Rounded(firstShown)},
            {"first_picture_s", Rounded(firstPicture)},
            {"first_filled_s", Rounded(firstFilled)},
            {"unfilled_s", Rounded(unfilled)},
            {"unfilled_reads", unfilledReads},
            {"worst_black_share", Rounded(worstBlackShare)},
            {"reads", reads},
            {"window", firstShown ? Json(SizeText(client.size)) : Json()},
            {"frame", firstShown ? Json(AreaText(frame)) : Json()},
            {"nine_by_sixteen", firstShown ? Json(IsNineBySixteen(client.size)) : Json()},
            {"verdict", verdict}};
}

void StartWatch::SavePictures(const std::filesystem::path& folder) const {
    if (first) first->SavePng(folder / "first.png");
    if (worst) worst->SavePng(folder / "worst.png");
    if (last) last->SavePng(folder / "final.png");
}
