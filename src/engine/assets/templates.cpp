/*
 * Builds node trees from XML and caches them by path. Parse expands the markup with the shared
 * definitions, then a TreeBuilder works in two passes: Fill creates the nodes and components and
 * notes which fields to set, and SetFields parses those fields once the tree is complete. The
 * notes point into the expanded elements, so these must outlive the builder. A failure on the way
 * destroys the unfinished tree.
 */
#include "engine/assets/templates.h"

#include <map>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/template_expander.h"
#include "engine/base/scope_exit.h"
#include "engine/base/singleton.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scene.h"

namespace lune {
namespace {

/// The styles and tags that every template may use.
struct SharedDefinitions : TemplateExpander {
    // All files feed one map, so the same style or tag in two of them is an error. Whatever else a
    // file holds is dropped with its root.
    SharedDefinitions() {
        for (const std::string& file : Assets::List("Prefabs/shared", ".xml")) {
            Element root = ParseMarkup(Assets::Read(file).value_or(""), file);
            Learn(root);
        }
    }
};

/// Turns expanded elements into nodes. Fields are set last, since they may refer to any part of the tree.
class TreeBuilder {
public:
    void Fill(const Element& element, Node& node) {
        Describe(element, node, true);
        for (const Element& child : element.children) Place(child, node);
    }

    void SetFields() {
        // This must come first, as it adds to the assignments that the loop then carries out.
        AssignLoose();
        for (const Assignment& assignment : mAssignments) {
            Explain(*assignment.element, *assignment.attribute,
                    [&] { assignment.field->parse(*assignment.component, assignment.attribute->value); });
        }
    }

private:
    // Borrows from the element tree given to Fill, which must be neither moved nor changed until
    // SetFields is done.
    struct Assignment {
        const Element* element;
        const Element::Attribute* attribute;
        Component* component;
        const FieldInfo* field;
    };

    struct Loose {
        const Element* element;
        const Element::Attribute* attribute;
        Node* node;
    };

    /// Hands each attribute that an element's own class did not know to the first component of the node that does.
    void AssignLoose() {
        // This waits for the whole tree because the component that takes a field may come from a
        // child element, and those are placed after the attributes are read.
        for (const Loose& loose : mLoose) {
            const auto takes = [&](const auto& component) {
                return Assign(*loose.element, *loose.attribute, *component);
            };
            // The test does the work: Assign records the field in the first component that has it,
            // and none_of stops there.
            if (std::ranges::none_of(loose.node->ComponentView(), takes)) {
                loose.element->Fail(fmt::format("unknown field \"{}\"", loose.attribute->name));
            }
        }
    }

    template <class Action>
    static void Explain(const Element& element, const Element::Attribute& attribute, Action action) {
        // Parsing errors know nothing of the markup, so they are raised again with the element's
        // place and the attribute's name.
        try {
            action();
        } catch (const std::exception& error) {
            element.Fail(fmt::format("{}: {}", attribute.name, error.what()));
        }
    }

    // A name decides what an element becomes. An AudioSource element with a name makes a child
    // node that carries the component; without a name or children it puts the component on the
    // parent itself.
    void Place(const Element& element, Node& parent) {
        if (element.tag == "Edit") {
            // The path starts at the parent and finds what already stands, so an edit must follow
            // the elements that build its target.
            const Ref<Node> target = parent.Find(element.Require("path"));
            if (!target) element.Fail(fmt::format("nothing lies at \"{}\"", element.Require("path")));
            Fill(element, *target);
        } else if (element.Find("name")) {
            Fill(element, *Node::Create("", &parent));
        } else if (element.tag == "Node" || !element.children.empty()) {
            element.Fail("a node needs a name");
        } else {
            Describe(element, parent, false);
        }
    }

    /// The component that the element stands for; null for a bare node or an edit.
    static Component* ComponentFor(const Element& element, Node& node) {
        if (element.tag == "Node" || element.tag == "Edit") return nullptr;
        const ClassInfo* type = ClassInfo::Find(element.tag);
        if (!type) element.Fail("no class or defined tag has this name");
        // A component that the node already has is reused, so a second element of the same class
        // changes it instead of adding another.
        const Ref<Component> existing = node.Get(*type);
        return (existing ? existing : node.Add(type->Create())).Get();
    }

    void Describe(const Element& element, Node& node, bool isNode) {
        Component* own = ComponentFor(element, node);
        for (const Element::Attribute& attribute : element.attributes) {
            // Place has already used an edit's path, so it counts as known here.
            bool known = element.tag == "Edit" && attribute.name == "path";
            Explain(element, attribute, [&] {
                // Node attributes take precedence: on a node element, "scale" sets the node even
                // if its component has a field of that name.
                if (isNode && !known) known = SetNodeAttribute(node, attribute.name, attribute.value);
                if (own && attribute.name == "enabled") {
                    own->SetEnabled(FieldCodec<bool>::Parse(attribute.value, node));
                    known = true;
                }
            });
            if (known || (own && Assign(element, attribute, *own))) continue;
            // Such an element stands for a single component, so no other can take the field. A
            // node's leftover attributes wait for AssignLoose.
            if (!isNode) element.Fail(fmt::format("unknown field \"{}\"", attribute.name));
            mLoose.push_back({&element, &attribute, &node});
        }
    }

    // Only records the match; the value is parsed in SetFields. The result tells whether the class
    // has such a field.
    bool Assign(const Element& element, const Element::Attribute& attribute, Component& component) {
        const FieldInfo* field = component.Class().FindField(attribute.name);
        if (field) mAssignments.push_back({&element, &attribute, &component, field});
        return field != nullptr;
    }

    static bool SetNodeAttribute(Node& node, std::string_view name, const std::string& value) {
        if (name == "name") {
            node.SetName(value);
        } else if (name == "at") {
            node.SetLocalPosition(FieldCodec<Vec3>::Parse(value, node));
        } else if (name == "scale") {
            node.SetLocalScale({FieldCodec<Vec2>::Parse(value, node), 1});
        } else if (name == "angle") {
            node.SetLocalAngle(ParseFloat(value));
        } else if (name == "active") {
            node.SetActive(FieldCodec<bool>::Parse(value, node));
        } else if (name == "layer") {
            node.SetLayer(value);
        } else {
            return false;
        }
        return true;
    }

    std::vector<Assignment> mAssignments;
    std::vector<Loose> mLoose;
};

using TemplateCache = std::map<std::string, Ref<Node>>;

}  // namespace

Ref<Node> Templates::Load(const std::string& path) {
    // The empty entry is made before reading, so a missing file is looked for once. A broken one
    // also leaves it behind: the first call throws and later ones return an empty reference. Map
    // entries stay in place if setting fields loads further templates.
    const auto [entry, isNew] = Immortal<TemplateCache>().try_emplace(path);
    if (!isNew) return entry->second;

    const std::string file = path + ".xml";
    try {
        if (const auto xml = Assets::Read(file)) entry->second = Parse(*xml, file);
    } catch (const Error& error) {
        Application::Fail(fmt::format("A template is broken. {}", error.what()));
        throw;
    }
    return entry->second;
}

Ref<Node> Templates::Parse(std::string_view xml, const std::string& file) {
    const Element root = TemplateExpander(&Immortal<SharedDefinitions>()).ExpandRoot(ParseMarkup(xml, file));

    Ref<Node> node = Node::Create("", &Scene::Shelf());
    // Any error before Dismiss, from the structure or from a field, removes the partly built tree
    // from the shelf.
    ScopeExit discard([&] { node->Destroy(); });
    TreeBuilder builder;
    builder.Fill(root, *node);
    builder.SetFields();
    discard.Dismiss();
    return node;
}

}  // namespace lune
