#include "engine/reflect/field_codec.h"

#include "engine/assets/templates.h"
#include "engine/reflect/class_info.h"

namespace lune {
namespace {

std::vector<float> ParseNumbers(std::string_view text, std::size_t least, std::size_t most) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) numbers.push_back(ParseFloat(word));
    if (numbers.size() < least || numbers.size() > most) {
        throw Error(fmt::format("\"{}\" should be {} to {} numbers", text, least, most));
    }
    return numbers;
}

Ref<Component> FindOwnerOfMethod(Node* node, std::string_view method) {
    for (; node; node = node->ParentNode()) {
        for (const auto& component : node->ComponentView()) {
            if (component->Class().FindMethod(method)) return component.get();
        }
    }
    throw Error(fmt::format("no component here or above has the method \"{}\"", method));
}

NamedCall ResolveCall(std::string_view text, Node& node) {
    NamedCall call;
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        for (const std::string& word : detail::SplitItems(text.substr(open + 1, text.size() - open - 2))) {
            call.args.Add(word.starts_with('#') ? Arg(detail::ResolveNode(word.substr(1), node)) : Arg::FromText(word));
        }
        text = text.substr(0, open);
    }
    const std::size_t colon = text.find(':');
    call.method = text.substr(colon + 1);
    Node& start = colon == std::string_view::npos ? node : *detail::ResolveNode(text.substr(0, colon), node);
    call.target = FindOwnerOfMethod(&start, call.method);
    return call;
}

}  // namespace

NamedCall CloneMap::Redirect(const NamedCall& call) const {
    NamedCall copy{Redirect(call.target), call.method, {}};
    for (const Arg& arg : call.args) copy.args.Add(arg.Is<Ref<Object>>() ? Redirect(arg.As<Ref<Object>>()) : arg);
    return copy;
}

template <>
bool FieldCodec<bool>::Parse(std::string_view text, Node&) {
    if (text != "true" && text != "false") throw Error(fmt::format("\"{}\" is neither true nor false", text));
    return text == "true";
}

template <>
int FieldCodec<int>::Parse(std::string_view text, Node&) {
    return ParseInt(text);
}

template <>
float FieldCodec<float>::Parse(std::string_view text, Node&) {
    return ParseFloat(text);
}

template <>
std::string FieldCodec<std::string>::Parse(std::string_view text, Node&) {
    return ReplaceAll(text, "\\n", "\n");
}

template <>
Vec2 FieldCodec<Vec2>::Parse(std::string_view text, Node&) {
    const auto numbers = ParseNumbers(text, 1, 2);
    return {numbers.front(), numbers.back()};
}

template <>
Vec3 FieldCodec<Vec3>::Parse(std::string_view text, Node&) {
    const auto numbers = ParseNumbers(text, 2, 3);
    return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

template <>
Vec4 FieldCodec<Vec4>::Parse(std::string_view text, Node&) {
    const auto numbers = ParseNumbers(text, 4, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

template <>
Rect FieldCodec<Rect>::Parse(std::string_view text, Node&) {
    const auto numbers = ParseNumbers(text, 4, 4);
    return Rect::Around({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

template <>
Color FieldCodec<Color>::Parse(std::string_view text, Node&) {
    const std::optional<Color> color = Color::FromHex(text.substr(text.starts_with('#') ? 1 : 0));
    if (!color) throw Error(fmt::format("\"{}\" is not a colour like #RRGGBB or #RRGGBBAA", text));
    return *color;
}

Ref<Node> detail::ResolveNode(std::string_view path, Node& node) {
    Ref<Node> found;
    if (path.starts_with('@')) {
        found = Templates::Load(std::string(path.substr(1)));
    } else {
        Node* start = &node;
        while (path.starts_with('/') && start->ParentNode()) start = start->ParentNode();
        found = start->Find(path);
    }
    if (!found) throw Error(fmt::format("nothing lies at \"{}\"", path));
    return found;
}

std::vector<NamedCall> detail::ResolveCalls(std::string_view text, Node& node) {
    std::vector<NamedCall> calls;
    for (const std::string& call : Split(text, ';')) {
        if (!Trim(call).empty()) calls.push_back(ResolveCall(Trim(call), node));
    }
    return calls;
}

std::vector<std::string> detail::SplitItems(std::string_view text) {
    if (text.find(',') == std::string_view::npos) return SplitWords(text);
    std::vector<std::string> items = Split(text, ',');
    for (std::string& item : items) item = std::string(Trim(item));
    if (items.back().empty()) items.pop_back();
    return items;
}

int detail::ParseChoice(std::string_view text, std::string_view names) {
    const std::vector<std::string> choices = SplitWords(names);
    const auto found = std::ranges::find(choices, text);
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    if (const auto number = TryParseInt(text)) return *number;
    throw Error(fmt::format("\"{}\" is not one of: {}", text, names));
}

}  // namespace lune
