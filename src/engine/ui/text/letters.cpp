/*
 * Splits a text into letters that carry the size and colour of the innermost open tags.
 * `ReadLetters` consumes the view from the front: a tag changes the state in `OpenTags`, and
 * anything else goes through `TakeCharacter` and is styled with that state. Each pass removes at
 * least one byte, so the loop ends on malformed input too.
 */
#include "engine/ui/text/letters.h"

#include <bit>
#include <charconv>

namespace {

/// Removes the first character from `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length of the sequence: none for ASCII, three for 0xE5. A single
    // one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t code = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not removed, so it can still start the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

/// The number that `tag` holds, if it is nothing but that between `prefix` and `suffix`.
std::optional<std::uint32_t> NumberIn(std::string_view tag, std::string_view prefix, std::string_view suffix,
                                      int base) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const std::from_chars_result read = std::from_chars(tag.data() + prefix.size(), end, number, base);
    // Fails if there are no digits, if the number overflows 32 bits, or if more than the suffix
    // follows it.
    if (read.ec != std::errc() || std::string_view(read.ptr, end) != suffix) return std::nullopt;
    return number;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Returns whether `tag` was understood.
    bool Apply(std::string_view tag) {
        if (tag == "</color>" && !colors.empty()) {
            colors.pop_back();
        } else if (tag == "</size>" && !sizes.empty()) {
            sizes.pop_back();
        } else if (const auto percent = NumberIn(tag, "<size=", "%>", 10)) {
            sizes.push_back(static_cast<float>(*percent) / 100);
        } else if (const auto hex = NumberIn(tag, "<color=#", ">", 16)) {
            // The length has to tell, as the number has lost its leading zeros: 00FF0080 is the
            // colour 00FF00 with an alpha of 128/255.
            const bool hasAlpha = tag.size() == std::string_view("<color=#RRGGBBAA>").size();
            colors.push_back(hasAlpha ? Rgb(*hex >> 8, static_cast<float>(*hex & 0xff) / 255) : Rgb(*hex));
        } else {
            return false;
        }
        return true;
    }

    Letter Style(char32_t code) const {
        Letter letter{code};
        if (!sizes.empty()) letter.size = sizes.back();
        if (!colors.empty()) letter.color = colors.back();
        return letter;
    }

private:
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool readsTags) {
    std::vector<Letter> letters;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t tagEnd = readsTags && text.front() == '<' ? text.find('>') : text.npos;
        // When a tag is refused, only its `<` is taken as a letter, and a proper tag further on is
        // still found.
        if (tagEnd != text.npos && tags.Apply(text.substr(0, tagEnd + 1))) {
            text.remove_prefix(tagEnd + 1);
        } else {
            letters.push_back(tags.Style(TakeCharacter(text)));
        }
    }
    return letters;
}
