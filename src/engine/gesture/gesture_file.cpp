/*
 * Parses the XML, then walks its elements once, gathering the name and the points, each tagged
 * with the stroke last opened. The gesture is made only after the walk, when the name is known to
 * be there or not.
 */
#include "engine/gesture/gesture_file.h"

#include <charconv>
#include <optional>

#include <pugixml.hpp>

#include "engine/core/error.h"

namespace {

std::string ReadName(pugi::xml_node gesture) {
    const pugi::xml_attribute attribute = gesture.attribute("Name");
    Require(attribute, "a gesture has no Name");
    std::string name = attribute.value();
    // Without a tilde, rfind gives the largest possible value and the whole name stays. Only the
    // last one counts: "a~b~2" becomes "a~b".
    name.resize(std::min(name.rfind('~'), name.size()));
    std::ranges::replace(name, '_', ' ');
    return name;
}

// The parser's own conversion follows the locale, and reads what is no number as 0.
float ReadNumber(pugi::xml_node point, const char* attribute) {
    std::string_view text = point.attribute(attribute).value();
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    float number = 0;
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // A missing attribute reads as empty text and fails here. So do trailing characters, as in
    // "12px", and "inf" or "nan", which from_chars accepts.
    Require(result.ec == std::errc() && result.ptr == end && std::isfinite(number),
            "a point's {} is \"{}\", which is no number", attribute, text);
    return number;
}

/// Visits the elements in document order.
class GestureReader final : public pugi::xml_tree_walker {
public:
    Gesture Result() const {
        Require(name, "there is no Gesture element");
        return Gesture(points, *name);
    }

private:
    bool for_each(pugi::xml_node& node) override {
        const std::string_view element = node.name();
        if (element == "Gesture") {
            name = ReadName(node);
        } else if (element == "Stroke") {
            ++stroke;
        } else if (element == "Point") {
            points.push_back({{ReadNumber(node, "X"), ReadNumber(node, "Y")}, stroke});
        }
        // Returning false would end the walk.
        return true;
    }

    // Optional, because a name such as "~2" is empty once shortened, yet its element was there.
    std::optional<std::string> name;
    std::vector<GesturePoint> points;
    // The first Stroke raises this to 0.
    int stroke = -1;
};

}  // namespace

Gesture ParseGesture(std::string_view xml) {
    // Also trims spaces around attribute values, which ReadNumber would otherwise refuse.
    constexpr unsigned kTrimAttributes = pugi::parse_default | pugi::parse_wnorm_attribute;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), kTrimAttributes);
    Require(parsed, "the XML is not well-formed at byte {}: {}", parsed.offset, parsed.description());

    GestureReader reader;
    document.traverse(reader);
    return reader.Result();
}
