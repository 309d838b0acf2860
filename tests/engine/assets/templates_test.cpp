/*
 * Checks that template XML is expanded into plain nodes, and that instantiating them yields
 * components with their fields, node references and event calls in place. A reflected probe
 * component receives the values, so the tests can read back what the markup produced. A second
 * test feeds in faulty markup and expects an error that says where and why.
 */
#include "engine/assets/templates.h"

#include <gmock/gmock.h>

#include "engine/reflect/class_info.h"

namespace lune {

// Has a field of each kind that the markup below fills in: text, a colour, a list of nodes and an
// event. Pick writes its arguments into `text`, so a call wired up in markup leaves a visible
// trace.
class TemplateProbe : public Component {
    REFLECTED(TemplateProbe, Component);

    void Pick(int number, Ref<Node> node) { text = fmt::format("{} {}", number, node->IsActive()); }

    std::string text;
    Color tint;
    std::vector<Ref<Node>> parts;
    Event<> onPick;
};

REGISTER_CLASS(TemplateProbe) {
    FIELD(text);
    FIELD(tint);
    FIELD(parts);
    FIELD(onPick);
    METHOD(Pick);
}

TEST(Templates, ExpandStylesTagsAndRepeatsIntoAWiredTree) {
    // The lists in Each advance together, so n=2 goes with x=4 and the position is -1 + 4*2 - 4/2
    // = 5. The root refers to Day1 and Day2, which come later in the text, so references can be
    // resolved only once the tree exists.
    const auto node = Node::Instantiate(Templates::Parse(R"xml(
        <TemplateProbe name="Root" parts="Day1 /Day2/Note" onPick="Pick(7, #Day2)">
          <Style name="red" tint="#ff0000" text="styled"/>
          <Define tag="TestDay" label="none" extra="">
            <Node>
              <TemplateProbe name="Note" style="red" text="${label}"/>
              <Node name="Extra" if="${extra}"/>
            </Node>
          </Define>
          <Each n="1 2" x="-4 4"><TestDay name="Day${n}" at="${-1+x*n-x/2} 0" label="Day ${n}"/></Each>
          <Edit path="Day1/Note" text="edited" active="false"/>
        </TemplateProbe>)xml"));

    const auto note = node->Require<TemplateProbe>("Day2/Note");
    // The style also sets a text, but the tag's own attribute wins, while the tint still comes
    // from the style.
    EXPECT_EQ(note->text, "Day 2");
    EXPECT_EQ(note->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(note->Owner().Position().x, 5);
    EXPECT_FALSE(node->Find("Day2/Extra"));
    // Edit reached Day1 alone, since Day2's note kept its text above.
    EXPECT_EQ(node->Require<TemplateProbe>("Day1/Note")->text, "edited");
    EXPECT_FALSE(node->Require("Day1/Note")->IsActive());

    const auto root = node->Get<TemplateProbe>();
    EXPECT_THAT(root->parts, testing::ElementsAre(node->Find("Day1"), note->GetNode()));
    root->onPick.Raise();
    // The 7 was converted to an int and #Day2 to its node, which is active.
    EXPECT_EQ(root->text, "7 true");
}

TEST(Templates, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Nonesuch/>", "no class or defined tag"},
        {"<TemplateProbe colour='#ffffff'/>", "unknown field \"colour\""},
        {"<TemplateProbe tint='red'/>", "not a colour"},
        {"<TemplateProbe parts='Lost'/>", "nothing lies at \"Lost\""},
        {"<TemplateProbe onPick='Lost'/>", "has the method \"Lost\""},
        {"<TemplateProbe style='lost'/>", "unknown style"},
        {"<Node name='${lost}'/>", "unknown value"},
        {"<Define tag='Loop'><Loop/></Define><Loop name='A'/>", "contains itself"},
        {"<Node name=A/>", "attribute"},
    };
    for (const auto& [line, why] : cases) {
        // The faulty markup is put on the second line, so an error that named the start of the
        // document would not pass.
        const std::string xml = "<Node name='Root'>\n" + line + "\n</Node>";
        EXPECT_THAT([&] { Templates::Parse(xml, "Broken.xml"); },
                    testing::ThrowsMessage<Error>(AllOf(testing::StartsWith("Broken.xml:2"), testing::HasSubstr(why))));
    }
}

}  // namespace lune
