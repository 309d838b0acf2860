/*
 * Decodes tagged UTF-8 into characters for the layout, keeping line feeds, turning tabs into
 * spaces and dropping carriage returns. Open colours form a stack whose top goes to each character
 * as it is added.
 */
#include "engine/render/text/tagged_text.h"

#include <bit>

namespace lune {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEndTag = "[-]";

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is decoded next, so E2 82 41 yields one
        // replacement character and then an A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    const std::size_t close = text.starts_with('[') ? text.find(']') : std::string_view::npos;
    if (close == std::string_view::npos) return std::nullopt;
    const std::optional<Color> color = Color::FromHex(text.substr(1, close - 1));
    // Consumed only when the colour is valid; otherwise the bracket is still there for
    // TakeCharacter().
    if (color) text.remove_prefix(close + 1);
    return color;
}

}  // namespace

void DecodeTaggedText(std::string_view text, bool tags, std::vector<MarkedCharacter>& out) {
    out.clear();
    // In "[FF0000]a[00FF00]b[-]c", the end tag uncovers red again, so a and c are red and b is
    // green.
    std::vector<Color> colors;
    while (!text.empty()) {
        if (tags && text.starts_with(kEndTag)) {
            text.remove_prefix(kEndTag.size());
            if (!colors.empty()) colors.pop_back();
        } else if (const std::optional<Color> color = tags ? TakeColorTag(text) : std::nullopt) {
            colors.push_back(*color);
        } else if (const char32_t code = TakeCharacter(text); code != '\r') {
            out.push_back({code == '\t' ? U' ' : code, colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
}

}  // namespace lune
