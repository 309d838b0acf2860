#pragma once

#include <pugixml.hpp>

#include "formula.h"

namespace lune::bake {

/// Writes out the shorthand of a drawing: `<let>`, `<each>`, `<define>` with its uses, and `${formulas}`.
class Expander {
public:
    /// The values and defined tags of `shared`, which must outlive this, are known here too.
    explicit Expander(const Expander* shared = nullptr);

    /// Appends the expansion of a file's root element to `target`. Its top-level values and tags stay known to later
    /// calls, so `root` must outlive this.
    void ExpandFile(pugi::xml_node root, pugi::xml_node target);

private:
    /// A use of a defined tag, for its `<content/>` to refer to.
    struct Use {
        pugi::xml_node element;
        const Variables* variables;
        const Use* outer;
        int depth;
    };

    void ExpandChildren(pugi::xml_node source, pugi::xml_node target, Variables& variables, const Use* use);
    void ExpandElement(pugi::xml_node element, pugi::xml_node target, Variables& variables, const Use* use);
    void ExpandEach(pugi::xml_node each, pugi::xml_node target, const Variables& variables, const Use* use);
    void ExpandUse(pugi::xml_node definition, const Use& use, pugi::xml_node target);

    Variables mGlobals;
    std::map<std::string, pugi::xml_node, std::less<>> mDefinitions;
};

}  // namespace lune::bake
