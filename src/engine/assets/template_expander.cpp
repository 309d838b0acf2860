/*
 * Rewrites a parsed template, by recursion, into elements that need no further expansion.
 * ExpandRoot first learns the root's own styles and definitions, then Expand rebuilds the tree
 * from copies: it fills in values, tests the condition, applies styles, expands the children and
 * lastly replaces an include or a defined tag by its body. Scope carries the values visible at
 * that point and the nesting depth, while the known definitions live in the expander. Results are
 * appended to a list, since one source element may yield none, one or several.
 */
#include "engine/assets/template_expander.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/reflect/field_codec.h"

namespace lune {
namespace {

constexpr int kMaxDepth = 32;

/// The value of a name, or of a sum of products of names and numbers such as "h/2-40". Empty when it has none.
template <class Values>
std::optional<std::string> Evaluate(std::string_view formula, const Values& values) {
    // A whole match comes first, so a value that is not a number can be used, and so can a name
    // that contains an operator sign.
    if (const auto value = values.find(formula); value != values.end()) return value->second;

    // The product being built is kept apart from the finished sum, which gives * and / their
    // precedence. With h = 100, "h/2-40" makes the product 100, then 50; the minus moves 50 into
    // the sum and starts a product of -40, so the result is 10.
    float sum = 0;
    float product = 0;
    char sign = '+';
    if (formula.starts_with('-')) {
        sign = '-';
        formula.remove_prefix(1);
    }
    for (;;) {
        const std::string_view word = formula.substr(0, formula.find_first_of("+-*/"));
        const auto value = values.find(word);
        const auto number = TryParseFloat(value == values.end() ? word : std::string_view(value->second));
        if (!number || (sign == '/' && *number == 0)) return std::nullopt;
        if (sign == '*' || sign == '/') {
            product = sign == '*' ? product * *number : product / *number;
        } else {
            sum += std::exchange(product, sign == '+' ? *number : -*number);
        }
        if (word.size() == formula.size()) return fmt::format("{}", sum + product);
        sign = formula[word.size()];
        formula.remove_prefix(word.size() + 1);
    }
}

// Replaces each "${...}" in turn. An inserted value is not searched again, so a "${" inside it
// stays as text.
template <class Values>
std::string Substitute(std::string_view text, const Values& values, const Element& element) {
    std::string result;
    for (std::size_t open = 0; (open = text.find("${")) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        // Without a closing brace the length is huge and substr cuts it to the rest of the text,
        // so the check for the brace can wait until after this call.
        const auto value = Evaluate(text.substr(open + 2, close - open - 2), values);
        if (close == std::string_view::npos || !value) {
            element.Fail(fmt::format("unknown value in \"{}\"", text));
        }
        result.append(text.substr(0, open)).append(*value);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

/// Gives `body` the attributes and children of the element that stood for it.
Element Merge(Element body, Element use) {
    // What the use says wins over the body, and its children follow the body's own. Taking the
    // use's place makes later errors point to where the element was used.
    for (Element::Attribute& attribute : use.attributes) body.Set(attribute.name, std::move(attribute.value));
    std::ranges::move(use.children, std::back_inserter(body.children));
    body.place = use.place;
    return body;
}

}  // namespace

void TemplateExpander::Learn(Element& root) {
    std::erase_if(root.children, [this](const Element& child) {
        if (child.tag != "Style" && child.tag != "Define") return false;
        // The kind is part of the key, so a style and a defined tag may share a name.
        const std::string key = child.tag + " " + child.Require(child.tag == "Style" ? "name" : "tag");
        if (!mKnown.emplace(key, child).second) child.Fail(fmt::format("{} has this too", mKnown.at(key).place));
        return true;
    });
}

Element TemplateExpander::ExpandRoot(Element root) {
    Learn(root);
    std::vector<Element> out;
    Expand(root, {}, out);
    if (out.size() != 1) root.Fail("a template has exactly one root");
    return std::move(out.front());
}

// The expander's own entries hide shared ones of the same key. Learn checks for duplicates in its
// own map alone, so such hiding is no error.
const Element* TemplateExpander::Lookup(const std::string& key) const {
    if (const auto found = mKnown.find(key); found != mKnown.end()) return &found->second;
    return mShared ? mShared->Lookup(key) : nullptr;
}

void TemplateExpander::Expand(const Element& source, const Scope& scope, std::vector<Element>& out) {
    // Depth grows with includes and defined tags, not with ordinary nesting, so a deep but finite
    // tree does not trip this.
    if (scope.depth > kMaxDepth) source.Fail("this contains itself");

    Element element{source.tag, source.attributes, {}, source.place};
    for (auto& attribute : element.attributes) attribute.value = Substitute(attribute.value, scope.values, source);
    // Attributes are filled in before this test, so an unknown value fails even in an element that
    // would be dropped. Besides "false" and the empty text, any value, "0" included, keeps the
    // element.
    if (const std::string* condition = element.Find("if")) {
        if (condition->empty() || *condition == "false") return;
        element.Erase("if");
    }
    if (element.tag == "Each") return ExpandEach(element, source, scope, out);

    // Styles go first so that their attributes can serve as arguments of a defined tag. The
    // children are expanded in the caller's scope, and so see its values and not those of the
    // definition they end up in.
    ApplyStyles(element, 0);
    element.children = ExpandChildren(source, scope);
    if (element.tag == "Include") {
        out.push_back(ExpandInclude(std::move(element), scope.depth + 1));
    } else if (const Element* definition = Lookup("Define " + element.tag)) {
        out.push_back(ExpandDefined(std::move(element), *definition, scope.depth + 1));
    } else {
        out.push_back(std::move(element));
    }
}

std::vector<Element> TemplateExpander::ExpandChildren(const Element& source, const Scope& scope) {
    std::vector<Element> children;
    for (const Element& child : source.children) Expand(child, scope, children);
    return children;
}

// Takes the lists from `head`, whose values are filled in, and the children from `source`, where
// they are still unexpanded. The scope is a copy, so row values do not leak to later siblings.
// Lists x = 1, 2 and y = 3, 4 expand the children twice, with x = 1, y = 3 and then x = 2, y = 4;
// no lists give nothing.
void TemplateExpander::ExpandEach(const Element& head, const Element& source, Scope scope, std::vector<Element>& out) {
    std::map<std::string, std::vector<std::string>> columns;
    for (const auto& attribute : head.attributes) columns[attribute.name] = detail::SplitItems(attribute.value);
    const std::size_t rows = columns.empty() ? 0 : columns.begin()->second.size();
    if (std::ranges::any_of(columns, [rows](const auto& column) { return column.second.size() != rows; })) {
        head.Fail("the lists differ in length");
    }
    for (std::size_t row = 0; row < rows; ++row) {
        for (const auto& [name, items] : columns) scope.values[name] = items[row];
        for (const Element& child : source.children) Expand(child, scope, out);
    }
}

Element TemplateExpander::ExpandDefined(Element use, const Element& definition, int depth) {
    // The body starts with no values from the caller: it sees its declared parameters alone.
    Scope scope{{}, depth};
    for (const auto& [name, fallback] : definition.attributes) {
        if (name == "tag") continue;
        const std::string* given = use.Find(name);
        // A fallback may use parameters declared before it. With w = 100 and h = "${w/2}", a use
        // that gives w = 60 gets h = 30.
        scope.values[name] = given ? *given : Substitute(fallback, scope.values, definition);
        // A consumed argument must go, or Merge would also put it on the body's root element.
        use.Erase(name);
    }
    std::vector<Element> body = ExpandChildren(definition, scope);
    if (body.size() != 1) definition.Fail("a definition holds exactly one element");
    return Merge(std::move(body.front()), std::move(use));
}

Element TemplateExpander::ExpandInclude(Element use, int depth) {
    const std::string file = use.Require("template") + ".xml";
    const auto xml = Assets::Read(file);
    if (!xml) use.Fail(fmt::format("cannot read {}", file));
    use.Erase("template");

    Element root = ParseMarkup(*xml, file);
    // The included file sees the shared definitions but not those of the template that includes
    // it. The depth is passed on, so files that include each other reach the limit.
    TemplateExpander inner(mShared);
    inner.Learn(root);
    std::vector<Element> body;
    inner.Expand(root, {{}, depth}, body);
    return Merge(std::move(At(body, 0)), std::move(use));
}

// Later styles override earlier ones, and the element's own attributes override them all. If "a"
// sets size 20, "b" sets size 10 and the element sets size 12, then style "a b" alone would give
// 10, but the result is 12.
void TemplateExpander::ApplyStyles(Element& element, int depth) const {
    const std::string* names = element.Find("style");
    if (!names) return;
    if (depth > kMaxDepth) element.Fail("this style contains itself");

    Element styled;
    for (const std::string& name : SplitWords(*names)) {
        const Element* known = Lookup("Style " + name);
        if (!known) element.Fail(fmt::format("unknown style \"{}\"", name));
        Element style = *known;
        // Otherwise the style's own name would become the name of the element that uses it.
        style.Erase("name");
        ApplyStyles(style, depth + 1);
        styled = Merge(std::move(styled), std::move(style));
    }
    element.Erase("style");
    for (Element::Attribute& attribute : element.attributes) styled.Set(attribute.name, std::move(attribute.value));
    element.attributes = std::move(styled.attributes);
}

}  // namespace lune
