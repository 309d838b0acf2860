/*
 * Turns UTF-8 text with colour tags into a flat list of characters, each with its own colour. The
 * main loop tries an end tag, then a colour tag, then a plain character; each helper cuts what it
 * accepted off the front of the view, so every pass moves forward.
 */
#include "engine/render/text/markup.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace lune {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEndTag = "[-]";

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence length: E2 82 AC starts with three, and its payload bits
    // join to 20AC. A single one marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    if (!text.starts_with('[')) return std::nullopt;
    std::uint32_t value = 0;
    const char* digits = text.data() + 1;
    const auto count =
        static_cast<std::size_t>(std::from_chars(digits, text.data() + text.size(), value, 16).ptr - digits);
    // The count includes digits past an overflow, so nine or more are refused here, and the text
    // is left untouched to be read as plain characters.
    if ((count != 6 && count != 8) || !text.substr(count + 1).starts_with(']')) return std::nullopt;
    text.remove_prefix(count + 2);
    // Six digits get full alpha: FF8000 becomes FF8000FF.
    if (count == 6) value = value << 8 | 0xFF;
    const auto channel = [value](int shift) { return static_cast<int>(value >> shift & 0xFF); };
    return Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

}  // namespace

void ParseMarkup(std::string_view text, bool tags, std::vector<MarkedCharacter>& out) {
    out.clear();
    std::vector<Color> colors;
    while (!text.empty()) {
        if (tags && text.starts_with(kEndTag)) {
            text.remove_prefix(kEndTag.size());
            // A surplus end tag is swallowed without effect.
            if (!colors.empty()) colors.pop_back();
        } else if (const std::optional<Color> color = tags ? TakeColorTag(text) : std::nullopt) {
            colors.push_back(*color);
        } else if (const char32_t code = TakeCharacter(text); code != '\r') {
            out.push_back({code == '\t' ? U' ' : code, colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
}

}  // namespace lune
