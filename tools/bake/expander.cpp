/*
 * Writes out the shorthand of a drawing: <let> sets variables, <define> makes new tags, <each>
 * repeats its content, and <content/> stands for what a use of a tag encloses. ExpandFile starts a
 * walk in which ExpandElement decides by tag and the other methods call back into ExpandChildren,
 * appending plain SVG to the target. Scopes of variables are chained, and a Use links a
 * definition's body to the place where its tag was used.
 */
#include "expander.h"

#include <cctype>

#include "support.h"

namespace lune::bake {
namespace {

constexpr int kMaxUseDepth = 32;

using Columns = std::map<std::string, std::vector<std::string>>;

/// The values of a list such as "red green", "one thing|another", "1..9" or "A..Z".
std::vector<std::string> ListValues(const std::string& list) {
    // With a bar in the list, items may hold spaces, and ranges are not expanded.
    if (list.find('|') != std::string::npos) return Split(list, "|");
    std::vector<std::string> values;
    for (const std::string& item : Split(list)) {
        const size_t dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
        } else if (item.size() == 4 && dots == 1 && std::isalpha(static_cast<unsigned char>(item[0])) != 0) {
            // "A..D" gives A, B, C and D; a range that runs backwards gives nothing.
            for (int letter = item[0]; letter <= item[3]; ++letter) values.emplace_back(1, static_cast<char>(letter));
        } else {
            // "1..9" is four characters long too, but does not start with a letter and so is
            // counted here as numbers.
            const double last = ToNumber(item.substr(dots + 2));
            for (auto n = static_cast<int>(ToNumber(item.substr(0, dots))); n <= last; ++n) {
                values.push_back(std::to_string(n));
            }
        }
    }
    return values;
}

Columns ReadColumns(pugi::xml_node each, const Variables& variables) {
    Columns columns;
    if (const pugi::xml_attribute rows = each.attribute("rows")) {
        const auto names = Split(each.attribute("columns").value());
        // With columns "name tint", the rows "star gold;leaf green" fill name with star and leaf,
        // and tint with gold and green. A cell may also be a range that fills several columns:
        // "1..3" counts as three values.
        for (const std::string& row : Split(Substitute(rows.value(), variables), ";")) {
            const auto cells = ListValues(row);
            if (cells.size() != names.size()) throw Fault("the row \"{}\" needs {} values", row, names.size());
            for (size_t i = 0; i < names.size(); ++i) columns[names[i]].push_back(cells[i]);
        }
    } else {
        for (const pugi::xml_attribute list : each.attributes()) {
            // Without rows, each attribute is a column of its own; ExpandEach checks that they are
            // equally long.
            columns[list.name()] = ListValues(Substitute(list.value(), variables));
        }
    }
    if (columns.empty()) throw Fault("<each> has nothing to repeat over");
    return columns;
}

pugi::xml_node AppendSubstituted(pugi::xml_node element, pugi::xml_node target, const Variables& variables) {
    pugi::xml_node copy = target.append_child(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        copy.append_attribute(attribute.name()) = Substitute(attribute.value(), variables).c_str();
    }
    return copy;
}

}  // namespace

Expander::Expander(const Expander* shared) : mGlobals(shared ? &shared->mGlobals : nullptr) {
    // The definitions are copied, so new ones stay in this expander, while the shared variables
    // are reached by pointer and must outlive it.
    if (shared) mDefinitions = shared->mDefinitions;
}

void Expander::ExpandFile(pugi::xml_node root, pugi::xml_node target) {
    // The root's children work directly on mGlobals, so a <let> at the top of a shared file is
    // seen by later files. The root's own attributes are written before any <let> below it has
    // run.
    ExpandChildren(root, AppendSubstituted(root, target, mGlobals), mGlobals, nullptr);
}

void Expander::ExpandChildren(pugi::xml_node source, pugi::xml_node target, Variables& variables, const Use* use) {
    for (const pugi::xml_node child : source) {
        if (child.type() == pugi::node_element) {
            ExpandElement(child, target, variables, use);
        } else {
            // CDATA comes out as ordinary text here too.
            target.append_child(pugi::node_pcdata).set_value(Substitute(child.value(), variables).c_str());
        }
    }
}

void Expander::ExpandElement(pugi::xml_node element, pugi::xml_node target, Variables& variables, const Use* use) {
    const std::string_view tag = element.name();
    if (tag == "let") {
        for (const pugi::xml_attribute value : element.attributes()) {
            // Sets the value in the surrounding scope, for the elements that follow. Attributes
            // are taken in order, so a later one can use an earlier one.
            variables.Set(value.name(), Substitute(value.value(), variables));
        }
    } else if (tag == "define") {
        if (!element.attribute("tag")) throw Fault("<define> needs a tag");
        // Nothing is written to the target. The tag works from here on, and a second definition of
        // the same tag replaces the first.
        mDefinitions[element.attribute("tag").value()] = element;
    } else if (tag == "each") {
        ExpandEach(element, target, variables, use);
    } else if (tag == "content") {
        if (!use) throw Fault("<content/> stands outside a <define>");
        // What a use encloses was written at the place of use, so it sees the variables from there
        // and not those of the definition. For the same reason it gets the outer use: a <content/>
        // inside it means the definition around that place.
        Variables inner(use->variables);
        ExpandChildren(use->element, target, inner, use->outer);
    } else if (const auto definition = mDefinitions.find(tag); definition != mDefinitions.end()) {
        ExpandUse(definition->second, {element, &variables, use, use ? use->depth + 1 : 0}, target);
    } else {
        // The new scope ends with the element, so a <let> inside it does not reach its siblings.
        Variables inner(&variables);
        ExpandChildren(element, AppendSubstituted(element, target, variables), inner, use);
    }
}

void Expander::ExpandEach(pugi::xml_node each, pugi::xml_node target, const Variables& variables, const Use* use) {
    const Columns columns = ReadColumns(each, variables);
    const size_t count = columns.begin()->second.size();
    for (const auto& [name, values] : columns) {
        // Rows are read across all columns by one index, so a shorter column would be read past
        // its end.
        if (values.size() != count) throw Fault("<each>: \"{}\" has {} values, not {}", name, values.size(), count);
    }
    for (size_t row = 0; row < count; ++row) {
        Variables inner(&variables);
        inner.Set("index", std::to_string(row));
        for (const auto& [name, values] : columns) inner.Set(name, values[row]);
        ExpandChildren(each, target, inner, use);
    }
}

void Expander::ExpandUse(pugi::xml_node definition, const Use& use, pugi::xml_node target) {
    // The outermost use has depth 0. A definition whose body uses its own tag would otherwise
    // recurse without end.
    if (use.depth > kMaxUseDepth) throw Fault("<{}> uses itself", use.element.name());
    Variables inner(use.variables);
    for (const pugi::xml_attribute given : use.element.attributes()) {
        // Read with the variables of the place of use, so that one attribute of a use does not
        // change the meaning of the next.
        inner.Set(given.name(), Substitute(given.value(), *use.variables));
    }
    for (const pugi::xml_attribute fallback : definition.attributes()) {
        // Fallbacks are read in the inner scope and can therefore build on given attributes and on
        // earlier fallbacks. The definition's own `tag` attribute passes through here as well and
        // becomes a variable.
        if (!use.element.attribute(fallback.name())) inner.Set(fallback.name(), Substitute(fallback.value(), inner));
    }
    ExpandChildren(definition, target, inner, &use);
}

}  // namespace lune::bake
