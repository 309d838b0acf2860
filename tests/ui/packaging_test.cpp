// Everything that a template or the code asks for by name is there.

#include <gtest/gtest.h>

#include <ranges>
#include <regex>
#include <set>

#include "core/game/module_registry.h"
#include "engine/animation/clips.h"
#include "engine/animation/frame_player.h"
#include "engine/animation/particles.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/base/files.h"
#include "engine/reflect/class_info.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/panel.h"
#include "play/session.h"
#include "support/frames.h"
#include "support/ui_stage.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

const std::string kSourceRoot = SOURCE_DIR;

bool IsSound(const std::string& path) {
    return Assets::Exists(path + ".ogg");
}

bool IsMethodOfSomeClass(const std::string& name) {
    return std::ranges::any_of(ClassInfo::All(), [&](const ClassInfo* type) { return type->FindMethod(name); });
}

bool IsConfigList(const std::string& name) {
    static const auto kLists = Files::List(kSourceRoot + "/assets/config", ".json");
    if (name == "GuideHardCfg") return true;  // Named by a constant, but never read.
    return std::ranges::any_of(kLists, [&](const std::string& file) { return file.ends_with("/" + name + ".json"); });
}

/// Animations, slots and attachments. The children's animations are named by their stem, without the body part.
bool IsInSomeAnimationFile(const std::string& name) {
    static const auto kWords = [] {
        std::set<std::string> words;
        for (const std::string& file : Assets::List("Animations", ".xml")) {
            std::string text = Assets::Read(file).value();
            std::ranges::replace_if(
                text, [](char c) { return c == '"' || c == '='; }, ' ');
            for (std::string& word : SplitWords(text)) words.insert(std::move(word));
        }
        return words;
    }();
    return kWords.contains(name) || (kWords.contains(name + "ss") && kWords.contains(name + "xs"));
}

/// All but the shared tags, and the fragments that only stand inside other templates.
std::vector<std::string> WholeTemplates() {
    std::vector<std::string> paths;
    std::string allText;
    for (const std::string& file : Assets::List("Prefabs", ".xml")) {
        paths.push_back(file.substr(0, file.rfind('.')));
        allText += Assets::Read(file).value();
    }
    std::erase_if(paths, [&](const std::string& path) {
        return path.starts_with("Prefabs/shared/") || allText.find("template=\"" + path + '"') != std::string::npos;
    });
    return paths;
}

TEST(Packaging, TheRegistryHoldsEachModuleOnce) {
    play::Session game;
    game.Play("start");
    std::set<QZVIModule*> modules;
    for (const auto& list : {PreloadModules(), GameModules()}) modules.insert(list.begin(), list.end());
    EXPECT_EQ(modules.size(), 46U);
}

TEST(Packaging, EveryBoardLoadsAndBindsItsButtons) {
    play::Session game;
    game.Play("start");
    int boards = 0;
    for (const ClassInfo* type : ClassInfo::All()) {
        if (!type->IsA(QZVUI::StaticClass()) || type == &QZVUI::StaticClass()) continue;
        const std::string name(type->Name().substr(kBoardClassPrefix.size()));
        if (!Templates::Load("Prefabs/UI/" + name)) continue;
        ++boards;
        EXPECT_EQ(Templates::Load("Prefabs/UI/" + name)->Get<Panel>()->Depth(), 0) << name;
        Boards().AsyncLoadUI(name, false);
        game.Play("wait 0.1");
        EXPECT_TRUE(Boards().GetUI(name)) << name;
    }
    EXPECT_EQ(boards, std::ssize(Assets::List("Prefabs/UI", ".xml")));
}

// Each kind of picture logs an error when it is first shown and lacks what it names, so all are shown here.
TEST(Packaging, EveryPictureAnimationAndSoundOfEveryTemplateResolves) {
    const Ref<Node> stage = StageUi("<Panel name='Stage'/>")->Require("Stage");
    for (const std::string& file : WholeTemplates()) {
        SCOPED_TRACE(file);
        stage->SetActive(false);
        Node::Instantiate(Templates::Load(file), stage);
        for (const Ref<Component>& component : stage->GetAllInChildren<Component>()) {
            if (const auto sound = component.As<ClickSound>(); sound && !sound->Clip().empty()) {
                EXPECT_PRED1(IsSound, sound->Clip());
            }
            component->SetEnabled(true);
            if (!component.As<Visual>() && !component.As<Clips>() && !component.As<FramePlayer>()) component->Destroy();
        }
        QZVMono::TraverseChild(stage, [](const Ref<Node>& node, const ArgList&) {
            node->SetActive(true);
            return true;
        });
        stage->SetActive(true);
        for (const Ref<Particles>& particles : stage->GetAllInChildren<Particles>()) particles->Play();
        RunFrames();
        stage->DestroyChildren();
    }
}

// Names that are put together at run time escape this; a wrong one is an error in the journey that reaches it.
TEST(Packaging, EveryNameSpeltOutInTheCodeResolves) {
    struct Rule {
        std::regex pattern;  ///< Each of its groups is a name.
        bool (*resolves)(const std::string&);
        int found = 0;
    };
    Rule rules[] = {
        {std::regex(R"re(PlaySound\("(\w+)")re"), [](const std::string& name) { return IsSound("Audios/" + name); }},
        {std::regex(R"re("(Textures/[\w/]+)"[,;)])re"), [](auto& name) { return Texture::Load(name) != nullptr; }},
        {std::regex(R"re("(Prefabs/[\w/]*\w)"[,;)])re"), [](auto& name) { return Assets::Exists(name + ".xml"); }},
        {std::regex(R"re((?: Open|OpenUI|CloseUI|IsTopUI|CallUIMethod)\("(\w+)")re"),
         [](const std::string& name) { return Assets::Exists("Prefabs/UI/" + name + ".xml"); }},
        {std::regex(R"re(CallUIMethod(?:<\w+>\(|\([^,]+, )"(\w+)")re"), IsMethodOfSomeClass},
        {std::regex(R"re("(On[A-Z]\w+Click)")re"), IsMethodOfSomeClass},
        {std::regex(R"re("([A-Z]\w+Cfg)")re"), IsConfigList},
        {std::regex(R"re(Set(?:SpriteName|NormalSprite)\((?:\w+ \? )?"(\w+)"(?: : "(\w+)")?\))re"),
         [](const std::string& name) { return Atlas::FindSprite(name) != nullptr; }},
        {std::regex(R"re([.>](?:Play|Queue|Length|SetAttachment)\((?:\w+, )?"(\w+)"(?:, "(\w+)")?)re"),
         IsInSomeAnimationFile},
    };

    for (const std::string& file : Files::List(kSourceRoot + "/src", "")) {
        if (file.starts_with("engine/")) continue;
        for (const std::string& line : Split(Files::Read(kSourceRoot + "/src/" + file).value(), '\n')) {
            if (line.find('"') == std::string::npos || line.starts_with('#')) continue;
            for (Rule& rule : rules) {
                for (std::sregex_iterator match(line.begin(), line.end(), rule.pattern), end; match != end; ++match) {
                    for (const auto& name : *match | std::views::drop(1)) {
                        rule.found += name.matched;
                        EXPECT_TRUE(!name.matched || rule.resolves(name)) << file << ": " << name;
                    }
                }
            }
        }
    }
    for (const Rule& rule : rules) EXPECT_GT(rule.found, 0) << "rule " << &rule - rules << " matches nothing any more";
}

}  // namespace
}  // namespace lune
