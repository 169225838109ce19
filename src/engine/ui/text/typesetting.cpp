/*
 * Breaks letters into lines, measures these and places them in the box. `Typeset` repeats the
 * breaking and measuring at ever smaller font sizes until the text fits or may shrink no further,
 * and only then calls `Place`. Since lengths are in ems, it divides the box by the font size on
 * the way in, and `Place` multiplies the results on the way out.
 */
#include "engine/ui/text/typesetting.h"

#include <limits>
#include <span>

#include "engine/core/service.h"
#include "engine/ui/text/fonts.h"

// Lengths here are in ems of the label's font size.

namespace {

constexpr float kLineGap = 0.25f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.1f;

struct Line {
    // Points into the vector that `Typeset` holds, which must outlive the lines.
    std::span<const Letter> letters;
    Vec2 size;
};

float AdvanceOf(const Letter& letter) {
    return Service<Fonts>().Advance(letter.code) * letter.size;
}

bool IsIdeograph(char32_t code) {
    return code >= 0x3400 && code <= 0x9fff;
}

/// Latin breaks at blanks. Chinese breaks before any ideograph, so no line starts with punctuation.
bool MayStartLine(const Letter& previous, const Letter& letter) {
    return previous.code == U' ' || IsIdeograph(letter.code);
}

/// How many of `letters` go on one line.
std::size_t CountFitting(std::span<const Letter> letters, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') return i + 1;
        if (i > 0 && MayStartLine(letters[i - 1], letters[i])) lastBreak = i;
        width += AdvanceOf(letters[i]);
        if (width > maxWidth && letters[i].code != U' ' && lastBreak > 0) return lastBreak;
    }
    return letters.size();
}

Line Measure(std::span<const Letter> letters) {
    while (!letters.empty() && letters.back().code <= U' ') letters = letters.first(letters.size() - 1);
    // A blank line is as high as a letter of normal size.
    Line line{letters, {0, letters.empty() ? 1 : 0}};
    for (const Letter& letter : letters)
        line.size = {line.size.x + AdvanceOf(letter), std::max(line.size.y, letter.size)};
    return line;
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<Line> lines;
    while (!letters.empty()) {
        const std::size_t count = CountFitting(letters, maxWidth);
        lines.push_back(Measure(letters.first(count)));
        letters = letters.subspan(count);
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
    // Starts one gap below zero, since the loop adds a gap for each line: two lines of height 1
    // make 2.25.
    Vec2 size(0, -kLineGap);
    for (const Line& line : lines) size = {std::max(size.x, line.size.x), size.y + kLineGap + line.size.y};
    return size;
}

std::vector<PlacedLetter> Place(const std::vector<Line>& lines, const TextLayout& layout, float fontSize) {
    const Vec2 box = layout.box / fontSize;
    // With a box 10 high and a text of 2.25, an alignment of 0 puts the top at 2.25, 0.5 at 6.125
    // and 1 at 10.
    float top = std::lerp(SizeOf(lines).y, box.y, layout.alignment.y);
    std::vector<PlacedLetter> placed;
    for (const Line& line : lines) {
        Vec2 pen((box.x - line.size.x) * layout.alignment.x, top - line.size.y * (0.5f + Fonts::kMidline));
        for (const Letter& letter : line.letters) {
            if (letter.code > U' ')
                placed.push_back({letter.code, letter.size * fontSize, pen * fontSize, letter.color});
            pen.x += AdvanceOf(letter);
        }
        top -= line.size.y + kLineGap;
    }
    return placed;
}

}  // namespace

std::vector<PlacedLetter> Typeset(const TextLayout& layout) {
    if (layout.fontSize <= 0) return {};
    const std::vector<Letter> letters = ReadLetters(layout.text, layout.readsTags);
    const float wrapWidth = layout.wrap ? layout.box.x : std::numeric_limits<float>::infinity();

    // Lines are broken afresh each time, because smaller letters may need fewer of them. After
    // about 45 steps the size is below a tenth, and the text is placed even if it overflows.
    for (float fontSize = layout.fontSize;; fontSize *= kShrinkStep) {
        const std::vector<Line> lines = BreakLines(letters, wrapWidth / fontSize);
        const bool fits = glm::all(glm::lessThanEqual(SizeOf(lines) * fontSize, layout.box + 0.01f));
        const bool mayShrink = layout.shrinkToFit && fontSize > layout.fontSize * kSmallestShrink;
        if (fits || !mayShrink) return Place(lines, layout, fontSize);
    }
}
