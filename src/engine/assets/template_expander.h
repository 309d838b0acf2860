#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/markup.h"

namespace lune {

/// Spells out a template's styles, defined tags, includes and repeats, leaving only nodes, components and edits.
class TemplateExpander {
public:
    /// `shared` supplies the styles and tags that this expander does not know itself.
    explicit TemplateExpander(const TemplateExpander* shared = nullptr) : mShared(shared) {}

    /// Takes the Style and Define elements out of `root`'s children and remembers them.
    void Learn(Element& root);
    Element ExpandRoot(Element root);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Where in the expansion we are.
    struct Scope {
        Values values;
        int depth = 0;
    };

    const Element* Lookup(const std::string& key) const;
    void Expand(const Element& source, const Scope& scope, std::vector<Element>& out);
    std::vector<Element> ExpandChildren(const Element& source, const Scope& scope);
    void ExpandEach(const Element& head, const Element& source, Scope scope, std::vector<Element>& out);
    Element ExpandDefined(Element use, const Element& definition, int depth);
    Element ExpandInclude(Element use, int depth);
    void ApplyStyles(Element& element, int depth) const;

    const TemplateExpander* mShared;
    std::map<std::string, Element> mKnown;  ///< By "Style name" or "Define tag".
};

}  // namespace lune
