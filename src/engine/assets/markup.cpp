/*
 * Parses XML with pugixml and copies it into a tree of plain elements, each marked with its file
 * and line for error messages. The copy is stricter than the parser: it refuses repeated
 * attributes, and text outside the one tag that may hold it.
 */
#include "engine/assets/markup.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/text.h"

namespace lune {
namespace {

/// Turns offsets, asked for in rising order, into places.
class PlaceFinder {
public:
    // Keeps views only, so the text and the file name must outlive it.
    PlaceFinder(std::string_view text, std::string_view file) : mText(text), mFile(file) {}

    std::string At(std::ptrdiff_t offset) {
        for (; mOffset < std::min(offset, std::ssize(mText)); ++mOffset) mLine += mText.begin()[mOffset] == '\n';
        return fmt::format("{}:{}", mFile, mLine);
    }

private:
    std::string_view mText;
    std::string_view mFile;
    std::ptrdiff_t mOffset = 0;
    int mLine = 1;
};

Element Convert(const pugi::xml_node& node, PlaceFinder& places, std::string_view textTag) {
    // The place is taken before the children are visited, which keeps the offsets rising as
    // `PlaceFinder` needs.
    Element element{node.name(), {}, {}, places.At(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, places, textTag));
        } else if (element.tag == textTag) {
            element.text += child.value();
        } else {
            element.Fail("stray text");
        }
    }
    return element;
}

}  // namespace

// The pointer leads into `attributes` and holds only until that list changes.
const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Element::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) Fail(fmt::format("\"{}\" is missing", name));
    return *value;
}

// An existing attribute keeps its position; a new one goes to the end.
void Element::Set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void Element::Erase(std::string_view name) {
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

void Element::Fail(std::string_view why) const {
    throw Error(fmt::format("{}: <{}>: {}", place, tag, why));
}

Element ParseMarkup(std::string_view xml, const std::string& file, std::string_view textTag) {
    PlaceFinder places(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // An input without a root element also fails here, so `Convert` always gets a real one.
    if (!result) throw Error(fmt::format("{}: {}", places.At(result.offset), result.description()));
    return Convert(document.document_element(), places, textTag);
}

}  // namespace lune
