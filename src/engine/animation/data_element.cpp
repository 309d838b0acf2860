/*
 * Wraps parsed markup so that readers get typed values, and errors that carry a place. Open or
 * Parse produces a root, Children walks down and splices in included files, and the numeric and
 * colour getters convert attributes inside Guard. Elements share ownership of their file's tree,
 * so a child may outlive the root it came from.
 */
#include "engine/animation/data_element.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/reflect/field_codec.h"
#include "engine/render/atlas.h"
#include "engine/scene/scene.h"

namespace lune {
namespace {

constexpr int kMaxIncludeDepth = 8;

}  // namespace

DataElement DataElement::Open(std::string_view name, std::string_view tag) {
    const std::string file = fmt::format("Animations/{}.xml", name);
    const auto xml = Assets::Read(file);
    if (!xml) throw Error(fmt::format("there is no file {}", file));
    DataElement root = Parse(*xml, file);
    if (!tag.empty() && root.Tag() != tag) root.Fail(fmt::format("expected <{}>", tag));
    return root;
}

DataElement DataElement::Parse(std::string_view xml, const std::string& file) {
    return {std::make_shared<const Element>(ParseMarkup(xml, file, "animation")), 0};
}

std::vector<DataElement> DataElement::Children() const {
    std::vector<DataElement> children;
    for (const Element& element : mElement->children) {
        // Shares ownership of the whole tree while pointing at one element in it, without a copy.
        DataElement child({mElement, &element}, mIncludeDepth);
        if (child.Tag() != "include") {
            children.push_back(std::move(child));
            continue;
        }
        // The depth is handed on from file to file, so a file that includes itself stops here
        // instead of recursing until the stack runs out. A ninth nested include fails.
        if (mIncludeDepth == kMaxIncludeDepth) child.Fail("the includes go round in a circle");
        // The included root is a mere wrapper: its tag is not checked, and its children take the
        // place of the include in the list.
        const DataElement included(Open(child.Required("file")).mElement, mIncludeDepth + 1);
        std::ranges::move(included.Children(), std::back_inserter(children));
    }
    return children;
}

// An empty list refuses every attribute.
void DataElement::Allow(std::string_view names) const {
    const std::vector<std::string_view> allowed = WordViews(names);
    for (const Element::Attribute& attribute : mElement->attributes) {
        if (std::ranges::count(allowed, attribute.name) == 0)
            Fail(fmt::format("unknown attribute '{}'", attribute.name));
    }
}

std::string_view DataElement::Text(std::string_view name, std::string_view fallback) const {
    return Has(name) ? Required(name) : fallback;
}

float DataElement::Number(std::string_view name, float fallback) const {
    // The fallback covers a missing attribute alone; a malformed one raises an error.
    if (Has(name)) Guard([&] { fallback = ParseFloat(Text(name)); });
    return fallback;
}

Vec2 DataElement::Pair(std::string_view name, Vec2 fallback) const {
    if (Has(name)) Guard([&] { fallback = ReadPair(Text(name)); });
    return fallback;
}

Color DataElement::Tint(std::string_view name) const {
    Color color;
    if (Has(name)) Guard([&] { color = ReadColor(Text(name)); });
    return color;
}

bool DataElement::Flag(std::string_view name) const {
    const std::string_view text = Text(name, "false");
    if (text != "true" && text != "false") Fail(fmt::format("'{}' is neither true nor false", text));
    return text == "true";
}

const SpriteFrame& DataElement::FindSprite(std::string_view sprite, std::string_view atlas) const {
    const SpriteFrame* frame = Atlas::FindSprite(sprite, atlas);
    if (!frame) frame = Atlas::FindSprite(sprite);
    if (!frame) Fail(fmt::format("there is no sprite '{}'", sprite));
    return *frame;
}

void DataElement::Guard(const std::function<void()>& action, int bodyLine) const {
    try {
        action();
    } catch (const Error& error) {
        const size_t colon = mElement->place.rfind(':');
        const int line = ParseInt(mElement->place.substr(colon + 1)) + bodyLine;
        throw Error(fmt::format("{}:{}: <{}>: {}", mElement->place.substr(0, colon), line, Tag(), error.what()));
    }
}

Vec2 ReadPair(std::string_view text) {
    // Commas become blanks, so both spellings reach the codec in one form.
    return FieldCodec<Vec2>::Parse(ReplaceAll(text, ",", " "), Scene::Top());
}

Color ReadColor(std::string_view text) {
    return FieldCodec<Color>::Parse(text, Scene::Top());
}

}  // namespace lune
