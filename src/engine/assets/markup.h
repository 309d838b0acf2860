#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lune {

/// An XML element that remembers where it was written.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string place;  ///< "file:line"
    std::string text{};

    /// Null when there is no such attribute.
    const std::string* Find(std::string_view name) const;
    /// A missing attribute is an error.
    const std::string& Require(std::string_view name) const;
    /// Replaces the attribute, or adds it at the end.
    void Set(std::string_view name, std::string value);
    void Erase(std::string_view name);

    /// Raises an error that begins with the element's place.
    [[noreturn]] void Fail(std::string_view why) const;
};

/// The root element of an XML text. A fault is an error that names `file` and the line.
/// Only elements with the tag `textTag` may hold text.
Element ParseMarkup(std::string_view xml, const std::string& file, std::string_view textTag = {});

}  // namespace lune
