/*
 * Rebuilds one drawing as a self-contained SVG document. The drawing is copied into a fixed
 * envelope, and an element that it refers to by "#id" is looked up in the art library, copied into
 * the envelope's definitions and given a new id. Copying an element copies its attributes, an
 * attribute may import another element, and importing copies again, so these steps recurse through
 * each other and share the definitions and the map of ids.
 */
#include "flattener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "art_library.h"

namespace lune::bake {
namespace {

/// What every drawing has unless it says otherwise.
constexpr const char* kEnvelope = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none"
    color-interpolation-filters="sRGB" stroke-linecap="round" stroke-linejoin="round" font-family="Quicksand"
    font-weight="bold" text-anchor="middle"><defs/></svg>)";

/// The renderer passes over a tag that it does not know, which would hide a misspelt one.
constexpr std::string_view kKnownTags[] = {
    "circle", "clipPath",       "defs", "desc",  "ellipse", "emoji",   "filter",   "g",    "image", "line",
    "marker", "linearGradient", "mask", "path",  "pattern", "polygon", "polyline", "rect", "stop",  "radialGradient",
    "svg",    "symbol",         "text", "title", "tspan",   "use"};

template <class Value>
void Set(pugi::xml_node element, const char* name, const Value& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)) = fmt::format("{}", value).c_str();
}

double Number(pugi::xml_node element, const char* name, double fallback = 0) {
    return element.attribute(name) ? ToNumber(element.attribute(name).value()) : fallback;
}

/// The size that a sprite or symbol was drawn at; zero for anything else.
std::array<double, 2> NaturalSize(pugi::xml_node element) {
    const std::string_view tag = element.name();
    if (tag != "svg" && tag != "symbol") return {};
    // The width wins over the viewBox. A width without a height gives a height of 0, which
    // PlaceUse takes as having no size.
    if (element.attribute("width")) return {Number(element, "width"), Number(element, "height")};
    const auto box = Split(element.attribute("viewBox").value(), " ,");
    return box.size() == 4 ? std::array{ToNumber(box[2]), ToNumber(box[3])} : std::array<double, 2>{};
}

/// Gives `element` a box of the `natural` proportions from its `size`, `width` or `height`, centres it on `cx` and
/// `cy` if it has those, and turns it about its middle by `rotate`.
void Place(pugi::xml_node element, const std::array<double, 2>& natural) {
    // Both natural sides must be above zero, as they are divided by. With natural 200 by 100 and
    // size="50", scale is 0.25, so the height falls back to 25, the width to 25 * 200 / 100 = 50,
    // and the final height to 50 * 100 / 200 = 25.
    const double longer = std::max(natural[0], natural[1]);
    const double scale = Number(element, "size", longer) / longer;
    const double width =
        Number(element, "width", Number(element, "height", natural[1] * scale) * natural[0] / natural[1]);
    const double height = Number(element, "height", width * natural[1] / natural[0]);
    const double centreX = Number(element, "cx", Number(element, "x") + width / 2);
    const double centreY = Number(element, "cy", Number(element, "y") + height / 2);
    Set(element, "x", centreX - width / 2);
    Set(element, "y", centreY - height / 2);
    Set(element, "width", width);
    Set(element, "height", height);
    if (element.attribute("rotate")) {
        // The turn is put after an existing transform, so it acts first, in the coordinates that x
        // and y are given in.
        Set(element, "transform",
            fmt::format("{} rotate({} {} {})", element.attribute("transform").value(), Number(element, "rotate"),
                        centreX, centreY));
    }
}

class Flattener {
public:
    explicit Flattener(const ArtLibrary& library) : mLibrary(library) {
        mDocument.load_string(kEnvelope);
        mDefs = mDocument.document_element().child("defs");
    }

    std::string Run(pugi::xml_node picture) {
        pugi::xml_node root = mDocument.document_element();
        const auto size = NaturalSize(picture);
        Set(root, "viewBox", fmt::format("0 0 {} {}", size[0], size[1]));
        Copy(picture, root).remove_attribute("xmlns");
        std::ostringstream text;
        mDocument.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(text).str();
    }

private:
    pugi::xml_node Copy(pugi::xml_node source, pugi::xml_node parent) {
        if (source.type() != pugi::node_element) return parent.append_copy(source);
        const std::string_view tag = source.name();
        // Filter primitives such as feGaussianBlur are let through by their prefix instead of
        // being listed.
        if (!tag.starts_with("fe") && std::ranges::find(kKnownTags, tag) == std::end(kKnownTags)) {
            throw Fault("<{}> is neither SVG nor a defined tag", tag);
        }
        pugi::xml_node copy = parent.append_child(source.name());
        for (const pugi::xml_attribute attribute : source.attributes()) CopyAttribute(attribute, source, copy);
        for (const pugi::xml_node child : source) Copy(child, copy);
        if (tag == "emoji") {
            copy.set_name("image");
            Set(copy, "href", fmt::format("emoji:{}", source.attribute("char").value()));
            // The x and y of an emoji name its middle, not its corner: x="30" size="20" becomes cx
            // 30, and Place then writes x 20 and width 20.
            if (!source.attribute("cx")) Set(copy, "cx", Number(source, "x"));
            if (!source.attribute("cy")) Set(copy, "cy", Number(source, "y"));
            Place(copy, {100, 100});
        } else if (tag == "use") {
            PlaceUse(source, copy);
        }
        return copy;
    }

    // Writes out the size of a used sprite even if the source gives none. The symbol from
    // MakeSymbol no longer has a width or height, and SVG would otherwise fit it to the whole
    // viewport.
    void PlaceUse(pugi::xml_node source, pugi::xml_node copy) const {
        const std::string address = source.attribute("href").as_string(source.attribute("xlink:href").value());
        if (!address.starts_with('#')) throw Fault("<use> needs href=\"#id\"");
        if (const auto size = NaturalSize(mLibrary.Resolve(address.substr(1), source)); size[0] > 0 && size[1] > 0) {
            Place(copy, size);
        } else if (source.attribute("size") || source.attribute("cx") || source.attribute("rotate")) {
            throw Fault("\"{}\" has no size of its own to be placed by; use a transform", address);
        }
    }

    void CopyAttribute(pugi::xml_attribute attribute, pugi::xml_node source, pugi::xml_node copy) {
        const std::string_view name = attribute.name();
        const std::string value = attribute.value();
        // Definitions get fresh ids from Name, and data- attributes do not affect the look, so
        // neither belongs in the text.
        if (name == "id" || name.starts_with("data-")) return;
        // Matches xlink:href as well and writes both as plain href, since the envelope declares no
        // xlink prefix.
        if (name.ends_with("href") && value.starts_with('#')) {
            Set(copy, "href", "#" + Import(mLibrary.Resolve(value.substr(1), source)));
        } else if (value.starts_with("linear(") || value.starts_with("radial(")) {
            Set(copy, attribute.name(), fmt::format("url(#{})", AddGradient(value)));
        } else {
            Set(copy, attribute.name(), ImportUrls(value, source));
        }
    }

    std::string ImportUrls(std::string value, pugi::xml_node source) {
        constexpr std::string_view kOpening = "url(#";
        for (size_t at = value.find(kOpening); at != std::string::npos; at = value.find(kOpening, at)) {
            at += kOpening.size();
            const size_t length = value.find(')', at) - at;
            // The search goes on from the new id, which holds no "url(#", to the next reference; a
            // value may have several, as in "url(#glow) url(#soft)".
            value.replace(at, length, Import(mLibrary.Resolve(value.substr(at, length), source)));
        }
        return value;
    }

    /// Copies `element` into the definitions, once, and returns its id there. Ids are made up afresh because those of
    /// different files and variants may clash.
    std::string Import(pugi::xml_node element) {
        if (const auto known = mIds.find(element); known != mIds.end()) {
            if (known->second.empty()) throw Fault("\"#{}\" refers to itself", element.attribute("id").value());
            return known->second;
        }
        // Marked before copying, because Copy may come back here for the same element. The empty
        // id then reveals the loop, which would otherwise recurse without end.
        mIds[element] = "";
        pugi::xml_node copy = Copy(element, mDefs);
        if (const std::string_view tag = element.name(); tag == "svg" || tag == "symbol") MakeSymbol(copy);
        // Named after copying, so what it newly brings in has lower numbers: a first sprite with
        // one gradient shorthand makes the gradient d0 and itself d1.
        return mIds[element] = Name(copy);
    }

    /// Only a symbol takes the size that its user gives it.
    static void MakeSymbol(pugi::xml_node element) {
        // Must be read before the width and height are removed below; the viewBox then takes over
        // their role.
        const auto size = NaturalSize(element);
        if (size[0] > 0 && !element.attribute("viewBox")) {
            Set(element, "viewBox", fmt::format("0 0 {} {}", size[0], size[1]));
        }
        // By default a symbol is clipped to its box, which would cut off strokes that reach past
        // the edge.
        if (!element.attribute("overflow")) Set(element, "overflow", "visible");
        element.set_name("symbol");
        for (const char* name : {"xmlns", "width", "height"}) element.remove_attribute(name);
    }

    /// Defines the gradient of "linear([degrees,] colour [offset], ...)" or "radial([x y [radius],] colour ...)".
    std::string AddGradient(const std::string& shorthand) {
        auto items = Split(shorthand, "(,)");
        const bool isLinear = items.front() == "linear";
        items.erase(items.begin());
        pugi::xml_node gradient = mDefs.append_child(isLinear ? "linearGradient" : "radialGradient");

        std::vector<std::string> geometry;
        if (!items.empty() && IsNumber(Split(items.front()).front())) {
            geometry = Split(items.front());
            items.erase(items.begin());
        }
        if (items.size() < 2) throw Fault("\"{}\" needs at least two colours", shorthand);
        if (isLinear) {
            // Zero degrees runs from (0.5, 0) to (0.5, 1), top to bottom; 90 degrees runs from (0,
            // 0.5) to (1, 0.5), left to right. The coordinates are fractions of the painted
            // shape's box, the SVG default.
            const double angle = geometry.empty() ? 0 : ToNumber(geometry.front()) * std::numbers::pi / 180;
            Set(gradient, "x1", 0.5 - std::sin(angle) / 2);
            Set(gradient, "y1", 0.5 - std::cos(angle) / 2);
            Set(gradient, "x2", 0.5 + std::sin(angle) / 2);
            Set(gradient, "y2", 0.5 + std::cos(angle) / 2);
        } else {
            constexpr std::array kNames = {"cx", "cy", "r"};
            for (size_t i = 0; i < std::min(geometry.size(), kNames.size()); ++i) Set(gradient, kNames[i], geometry[i]);
        }
        for (size_t i = 0; i < items.size(); ++i) {
            const auto words = Split(items[i]);
            // Three colours fall at 0, 0.5 and 1. The check for two colours above keeps the
            // divisor from being zero.
            const double evenOffset = static_cast<double>(i) / static_cast<double>(items.size() - 1);
            const pugi::xml_node stop = gradient.append_child("stop");
            Set(stop, "stop-color", words[0]);
            Set(stop, "offset", words.size() > 1 ? ToNumber(words[1]) : evenOffset);
        }
        return Name(gradient);
    }

    // Gradients and imported elements share the counter, so their ids cannot clash. Numbers follow
    // the order of the walk, so they stay the same for an unchanged drawing.
    std::string Name(pugi::xml_node definition) {
        std::string id = fmt::format("d{}", mDefinitionCount++);
        Set(definition, "id", id);
        return id;
    }

    const ArtLibrary& mLibrary;
    pugi::xml_document mDocument;
    pugi::xml_node mDefs;
    std::map<pugi::xml_node, std::string> mIds;  ///< An id is empty while its element is being copied.
    int mDefinitionCount = 0;
};

}  // namespace

// A new Flattener for each picture starts the ids at d0 again, so the text does not depend on what
// was flattened before.
std::string Flatten(pugi::xml_node picture, const ArtLibrary& library) {
    return Flattener(library).Run(picture);
}

}  // namespace lune::bake
