// Everything that a template or the code asks for by name is there.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "core/bridge/sdk_helper.h"
#include "core/game/module_registry.h"
#include "engine/animation/clips.h"
#include "engine/animation/data_element.h"
#include "engine/animation/frame_player.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton_data.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/base/files.h"
#include "engine/reflect/class_info.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/panel.h"
#include "play/session.h"
#include "support/code_calls.h"
#include "support/frames.h"
#include "support/ui_stage.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

// The tests read the game's sources and configuration while they run, so this folder must exist on
// the machine that runs them.
const std::string kSourceRoot = SOURCE_DIR;

bool IsSound(const std::string& path) {
    return Assets::Exists(path + ".ogg");
}

// Looks through all the registered classes, since a call does not show whose method is meant. A
// name that exists on a different class therefore passes too.
bool IsMethodOfSomeClass(const std::string& name) {
    return std::ranges::any_of(ClassInfo::All(), [&](const ClassInfo* type) { return type->FindMethod(name); });
}

bool IsConfigList(const std::string& name) {
    static const auto kLists = Files::List(kSourceRoot + "/assets/config", ".json");
    if (name == "GuideHardCfg") return true;  // Named by a constant, but never read.
    // The slash makes the whole file name count: "DressCfg" matches "/DressCfg.json" but not
    // "/OldDressCfg.json".
    return std::ranges::any_of(kLists, [&](const std::string& file) { return file.ends_with("/" + name + ".json"); });
}

/// The names that the animation files give: their animations, and each slot's attachments.
struct AnimationNames {
    std::set<std::string, std::less<>> motions;
    std::map<std::string, std::set<std::string>, std::less<>> attachments;  ///< By slot.

    AnimationNames() {
        constexpr std::string_view kFolder = "Animations/";
        for (const std::string& file : Assets::List("Animations", ".xml")) {
            // Cuts off the folder and the extension, because animations are opened by their bare
            // name. For "Animations/girl.xml" the dot is at 15 and the folder takes 11 characters,
            // which leaves the 4 of "girl".
            const std::string name = file.substr(kFolder.size(), file.rfind('.') - kFolder.size());
            // The root tag tells which loader fits the file. A file with neither of the two tags
            // adds no names.
            const std::string tag = DataElement::Open(name).Tag();
            if (tag == SkeletonData::kRootTag) {
                const SkeletonData& skeleton = LoadAnimationFile<SkeletonData>(name);
                Add(skeleton.motions);
                for (const SlotData& slot : skeleton.slots) {
                    for (const AttachmentPtr& attachment : slot.attachments) {
                        // Slots of the same name are merged across all skeletons, so an attachment
                        // passes if one of them has it there.
                        attachments[slot.name].insert(attachment->name);
                    }
                }
            } else if (tag == ClipSet::kRootTag) {
                Add(LoadAnimationFile<ClipSet>(name).motions);
            }
        }
    }

    void Add(const std::vector<Motion>& list) {
        for (const Motion& motion : list) motions.insert(motion.name);
    }
};

// Reads the animation files on the first call and keeps the names, so the many lookups do not load
// them again.
const AnimationNames& Animations() {
    static const AnimationNames names;
    return names;
}

// Does not tell which character or clip has the animation; a name that belongs to another one
// still passes.
bool IsMotion(const std::string& name) {
    return Animations().motions.contains(name);
}

/// The children's moods name a pair of animations, one for the upper body and one for the lower.
bool IsMoodOfBothHalves(const std::string& stem) {
    // For the stem "happy" both "happyss" and "happyxs" must exist.
    return IsMotion(stem + "ss") && IsMotion(stem + "xs");
}

/// The girl and the boy play their moods through `Girl()` and `Boy()`.
bool IsChild(std::string_view receiver) {
    return receiver == "Girl" || receiver == "Boy";
}

bool IsBoard(const std::string& name) {
    return Assets::Exists("Prefabs/UI/" + name + ".xml");
}

/// An empty name draws nothing.
bool IsSprite(const std::string& name) {
    return name.empty() || Atlas::FindSprite(name) != nullptr;
}

/// Whether the game's code declares the class.
bool IsGameClass(std::string_view name) {
    // Joins the headers once and keeps the text, as the search is repeated for several classes. A
    // header that cannot be read throws at `value()`.
    static const std::string kCode = [] {
        std::string code;
        for (const std::string& file : Files::List(kSourceRoot + "/src", ".h")) {
            code += Files::Read(kSourceRoot + "/src/" + file).value();
        }
        return code;
    }();
    // The space after the name keeps out longer names and also forward declarations, where a
    // semicolon follows directly.
    return kCode.find(fmt::format("class {} ", name)) != std::string::npos;
}

/// All but the shared tags, and the fragments that only stand inside other templates.
std::vector<std::string> WholeTemplates() {
    std::vector<std::string> paths;
    // The text of all templates has to be collected before the filter below runs, since a fragment
    // may be used by a template that is listed after it.
    std::string allText;
    for (const std::string& file : Assets::List("Prefabs", ".xml")) {
        paths.push_back(file.substr(0, file.rfind('.')));
        allText += Assets::Read(file).value();
    }
    std::erase_if(paths, [&](const std::string& path) {
        // The closing quote is part of the search, so a use of "Prefabs/UI/GiftBox" does not make
        // "Prefabs/UI/Gift" a fragment.
        return path.starts_with("Prefabs/shared/") || allText.find("template=\"" + path + '"') != std::string::npos;
    });
    return paths;
}

TEST(Packaging, TheRegistryHoldsEachModuleOnce) {
    play::Session game;
    game.Play("start");
    std::set<QZVIModule*> modules;
    // The set drops repeats between the two lists, so the number below counts different modules.
    // It has to change whenever a module is added or removed.
    for (const auto& list : {PreloadModules(), GameModules()}) modules.insert(list.begin(), list.end());
    EXPECT_EQ(modules.size(), 46U);
}

TEST(Packaging, EveryBoardLoadsAndBindsItsButtons) {
    play::Session game;
    game.Play("start");
    int boards = 0;
    for (const ClassInfo* type : ClassInfo::All()) {
        // `IsA` is also true for the base class itself, which is no board and is passed over.
        if (!type->IsA(QZVUI::StaticClass()) || type == &QZVUI::StaticClass()) continue;
        // Cuts by length without looking at the prefix: "QZVUIGift" gives "Gift", while a base
        // such as "PayingBoard" gives a remainder that has no template and goes on to the check
        // below. A class name shorter than the prefix would throw.
        const std::string name(type->Name().substr(kBoardClassPrefix.size()));
        if (!Templates::Load("Prefabs/UI/" + name)) {
            // Only the bases of the chain's boards and of the side modes' boards are no boards of their own, and the
            // stand-ins that tests define.
            static const std::set<std::string_view> kBases{"QZVUIChainBoard", "QZVUIModeBase", "PayingBoard",
                                                           "ResultBoard"};
            EXPECT_TRUE(!IsGameClass(type->Name()) || kBases.contains(type->Name()))
                << type->Name() << " has no template";
            continue;
        }
        ++boards;
        // The manager allots depths when boards open, so a template's root panel brings none of
        // its own.
        EXPECT_EQ(Templates::Load("Prefabs/UI/" + name)->Get<Panel>()->Depth(), 0) << name;
        Boards().AsyncLoadUI(name, false);
        // The load is asynchronous; the session has to run a little before the board can be there.
        game.Play("wait 0.1");
        EXPECT_TRUE(Boards().GetUI(name)) << name;
    }
    // Covers the opposite direction: a template without a class of its own is never counted, which
    // leaves the sum short.
    EXPECT_EQ(boards, std::ssize(Assets::List("Prefabs/UI", ".xml")));
}

// Each kind of picture logs an error when it is first shown and lacks what it names, so all are shown here.
TEST(Packaging, EveryPictureAnimationAndSoundOfEveryTemplateResolves) {
    const Ref<Node> stage = StageUi("<Panel name='Stage'/>")->Require("Stage");
    for (const std::string& file : WholeTemplates()) {
        SCOPED_TRACE(file);
        // The stage stays off while the template is built and stripped, so that nothing on it
        // starts before it is ready.
        stage->SetActive(false);
        Node::Instantiate(Templates::Load(file), stage);
        for (const Ref<Component>& component : stage->GetAllInChildren<Component>()) {
            // A click sound would be heard only on a click, so its clip is looked up by name
            // instead of being played.
            if (const auto sound = component.As<ClickSound>(); sound && !sound->Clip().empty()) {
                EXPECT_PRED1(IsSound, sound->Clip());
            }
            // Components that the template switches off are shown as well. Whatever is not a
            // picture or an animation is removed, so the boards' own logic does not run on this
            // bare stage.
            component->SetEnabled(true);
            if (!component.As<Visual>() && !component.As<Clips>() && !component.As<FramePlayer>()) component->Destroy();
        }
        // Nodes that the template hides are switched on too, since their pictures would otherwise
        // never be loaded.
        QZVMono::TraverseChild(stage, [](const Ref<Node>& node, const ArgList&) {
            node->SetActive(true);
            return true;
        });
        stage->SetActive(true);
        // Particles are started by hand, because an effect may be waiting for code to play it.
        for (const Ref<Particles>& particles : stage->GetAllInChildren<Particles>()) particles->Play();
        RunFrames();
        // Clears the stage so that the next template is tried alone.
        stage->DestroyChildren();
    }
}

/// One kind of name that the code spells out, and the calls that pass it.
struct NameRule {
    using Expect = std::function<void(const std::string& name, bool resolves)>;

    // Names the rule in the failure messages.
    std::string_view kind;
    std::function<bool(const CodeCall&)> applies;
    // Reports each name it finds, together with whether it resolves, and leaves the counting and
    // the expectation to the caller.
    std::function<void(const CodeCall&, const Expect&)> check;
    // Counts the names reported so far; a rule that still has 0 at the end fails the test.
    int found = 0;
};

// The set is moved into the returned function, which outlives this call. Its views do not own
// their text, so the names passed in must be string literals or live as long.
std::function<bool(const CodeCall&)> CallOf(std::set<std::string_view> callees) {
    return [callees = std::move(callees)](const CodeCall& call) { return callees.contains(call.callee); };
}

/// Board methods are also called bare, or through the base: `Open("Vip")`, `QZVUI::Open("Recharge")`.
std::function<bool(const CodeCall&)> BoardCallOf(std::set<std::string_view> callees) {
    return [callees = std::move(callees)](const CodeCall& call) {
        // Other classes have methods of the same name: `DataElement::Open(name)` has a different
        // scope and does not count as opening a board.
        return callees.contains(call.callee) && (call.scope.empty() || call.scope == "QZVUI") && !call.templated;
    };
}

// An argument can give several names, and each is reported. One that gives none, such as a value
// known only at run time, is passed over.
void EachName(const CodeCall& call, std::size_t argument, bool (*resolves)(const std::string&),
              const NameRule::Expect& expect) {
    for (const std::string& name : call.Argument(argument)) expect(name, resolves(name));
}

// Takes a plain function pointer, so the lambdas in the table of rules must capture nothing.
auto Names(std::size_t argument, bool (*resolves)(const std::string&)) {
    return [=](const CodeCall& call, const NameRule::Expect& expect) { EachName(call, argument, resolves, expect); };
}

// Suits calls whose text arguments are all of one kind. If such a call also takes another kind of
// string, that string is reported as missing.
auto AllNames(bool (*resolves)(const std::string&)) {
    return [=](const CodeCall& call, const NameRule::Expect& expect) {
        for (std::size_t i = 0; i < call.arguments.size(); ++i) EachName(call, i, resolves, expect);
    };
}

/// Any literal of that form, wherever it is passed.
auto NamesLike(std::string_view pattern, bool (*resolves)(const std::string&)) {
    // The pattern is compiled once and kept in the function, which is then called for each call in
    // the code.
    return
        [pattern = std::regex(std::string(pattern)), resolves](const CodeCall& call, const NameRule::Expect& expect) {
            for (const auto& argument : call.arguments) {
                for (const std::string& name : argument) {
                    // The whole literal has to match. "Prefabs/UI/", a beginning to which code
                    // adds a name, ends in a slash and is therefore left out by the template
                    // pattern.
                    if (std::regex_match(name, pattern)) expect(name, resolves(name));
                }
            }
        };
}

/// The boards that the chain names but the game never has, so their checks never pass.
bool IsBoardOrKnownAbsent(const std::string& name) {
    return IsBoard(name) || name == "LoginReward" || name == "FriendSend";
}

/// A file that the game opens by its path: in the asset folder, or, for "Data/", in the settings folder that every
/// install uses.
bool IsShippedFile(const std::string& path) {
    // "Data/word.jpg" is looked for as "Settings/Data/word.jpg"; other paths are taken as they
    // stand.
    return Assets::Exists(path.starts_with("Data/") ? "Settings/" + path : path);
}

/// A literal path to a file, wherever it stands in a call, also as a part of a sum such as `folder + "Data/word.jpg"`.
void EachFilePath(const CodeCall& call, const NameRule::Expect& expect) {
    // Asks for at least one folder and an extension of two to five small letters: "Data/word.jpg"
    // is a path, while "word.jpg" and "Prefabs/Scene" are not.
    static const std::regex kFilePath(R"((?:[\w-]+/)+[\w-]+\.[a-z]{2,5})");
    for (const std::string& literal : call.literals) {
        if (std::regex_match(literal, kFilePath)) expect(literal, IsShippedFile(literal));
    }
}

bool IsSdkCallback(const std::string& name) {
    return QZVSdkHelper::StaticClass().FindMethod(name) != nullptr;
}

// A call is tried against each rule, so it may fall under several and their order does not matter.
// Callees are matched by their spelling, so after renaming a method its name here has to follow.
std::vector<NameRule> NameRules() {
    const auto any = [](const CodeCall&) { return true; };
    return {
        {"sound", CallOf({"PlaySound", "PlayBGM"}), AllNames([](auto& name) { return IsSound("Audios/" + name); })},
        {"sound of a button", CallOf({"AddOnClickWithAnimationAndSound"}),
         Names(2, [](auto& name) { return name == QZVUI::kDefaultSound || IsSound("Audios/" + name); })},
        {"sprite", CallOf({"SetSpriteName", "SetNormalSprite", "Wear"}), AllNames(IsSprite)},
        {"animation",
         [](const CodeCall& call) {
             static const std::set<std::string_view> kCallees{"Play",     "Queue",       "Length",      "CrossFade",
                                                              "ShowOnce", "PlayHintAni", "CoPlayEffect"};
             // The children's calls pass the stem of a mood, which is no animation by itself; the
             // mood rule below checks those.
             return kCallees.contains(call.callee) && !IsChild(call.receiver);
         },
         AllNames(IsMotion)},
        {"mood", [](const CodeCall& call) { return call.scope == "QZVLevelAnimation" && call.braces; },
         AllNames(IsMoodOfBothHalves)},
        {"mood", [](const CodeCall& call) { return IsChild(call.receiver); }, AllNames(IsMoodOfBothHalves)},
        {"slot and attachment", CallOf({"SetAttachment"}),
         [](const CodeCall& call, const NameRule::Expect& expect) {
             for (const std::string& slot : call.Argument(0)) {
                 // An unknown slot is reported once for itself and again with each attachment, and
                 // the test against `end()` keeps the missing entry from being read.
                 const auto attachments = Animations().attachments.find(slot);
                 expect(slot, attachments != Animations().attachments.end());
                 for (const std::string& name : call.Argument(1)) {
                     expect(slot + "/" + name,
                            attachments != Animations().attachments.end() && attachments->second.contains(name));
                 }
             }
         }},
        {"board", BoardCallOf({"Open", "Close", "IsOpen"}), Names(0, IsBoard)},
        {"board", CallOf({"OpenUI", "CloseUI", "IsTopUI", "AsyncLoadUI", "GetUI"}), Names(0, IsBoard)},
        {"board of the chain", CallOf({"mBoardName"}), Names(0, IsBoardOrKnownAbsent)},
        {"board method", [](const CodeCall& call) { return call.callee == "CallUIMethod" && !call.templated; },
         [](const CodeCall& call, const NameRule::Expect& expect) {
             // Without a template argument the call names its board first and the method second.
             // The templated form names the class in the angle brackets, so there the method comes
             // first and has a rule of its own.
             for (const std::string& board : call.Argument(0)) {
                 expect(board, IsBoard(board));
                 const ClassInfo* type = ClassInfo::Find(std::string(kBoardClassPrefix) + board);
                 for (const std::string& method : call.Argument(1)) {
                     // A board without a registered class has a null `type`, which counts as a
                     // missing method.
                     expect(board + "." + method, type && type->FindMethod(method));
                 }
             }
         }},
        {"board method", [](const CodeCall& call) { return call.callee == "CallUIMethod" && call.templated; },
         Names(0, IsMethodOfSomeClass)},
        {"handler", CallOf({"BindButton", "AddOnClickWithAnimation", "AddOnClickWithAnimationAndSound"}),
         Names(1, IsMethodOfSomeClass)},
        {"plug-in callback", CallOf({"PostPluginMessage"}), Names(0, IsSdkCallback)},
        {"pooled template", CallOf({"Obtain", "ObtainPiece"}),
         [](const CodeCall& call, const NameRule::Expect& expect) {
             // The name comes first in the call and the folder second: `Obtain("Star", "Effects")`
             // would need "Prefabs/Effects/Star.xml". With several names or folders, each pairing
             // must exist.
             for (const std::string& folder : call.Argument(1)) {
                 for (const std::string& name : call.Argument(0)) {
                     expect(folder + "/" + name, Assets::Exists("Prefabs/" + folder + "/" + name + ".xml"));
                 }
             }
         }},
        {"template", any, NamesLike(R"(Prefabs/[\w/]*\w)", [](auto& name) { return Assets::Exists(name + ".xml"); })},
        {"texture", any, NamesLike(R"(Textures/[\w/]*\w)", [](auto& name) { return Texture::Load(name) != nullptr; })},
        {"material", any, NamesLike(R"(Materials/\w+)", [](auto& name) { return Material::Load(name) != nullptr; })},
        {"configuration list", any, NamesLike(R"([A-Z]\w+Cfg)", IsConfigList)},
        {"shipped file", any, EachFilePath},
    };
}

/// The game's code, with the string constants that each file may use: its own, and those of other files that no two
/// files define differently.
std::vector<std::pair<std::string, std::vector<CodeCall>>> GameCalls() {
    std::vector<std::pair<std::string, std::string>> sources;
    for (const std::string& file : Files::List(kSourceRoot + "/src", "")) {
        // The engine's own code is left out; it is not held to the rules about the game's names.
        if (!file.starts_with("engine/")) sources.emplace_back(file, Files::Read(kSourceRoot + "/src/" + file).value());
    }
    std::map<std::string, std::string> shared;
    std::set<std::string> clashing;
    for (const auto& [file, source] : sources) {
        for (const auto& [name, value] : FindStringConstants(source)) {
            // Two files may give a constant the same value and still share it. If one says "A" and
            // another "B", the name could mean either, so it is marked as clashing.
            if (!shared.emplace(name, value).second && shared.at(name) != value) clashing.insert(name);
        }
    }
    // Erased after all files are read; if it were done at once, a later file could put the name
    // back.
    for (const std::string& name : clashing) shared.erase(name);

    std::vector<std::pair<std::string, std::vector<CodeCall>>> calls;
    for (const auto& [file, source] : sources) {
        std::map<std::string, std::string> constants = FindStringConstants(source);
        // `merge` leaves keys that are already there, so a file's own constants win over the
        // shared ones. It also takes nodes out of its source, which is why each file gets a fresh
        // copy.
        constants.merge(std::map(shared));
        calls.emplace_back(file, FindCalls(source, constants));
    }
    return calls;
}

// Names that are put together at run time escape this; a wrong one is an error in the journey that reaches it.
TEST(Packaging, EveryNameSpeltOutInTheCodeResolves) {
    // The rules are kept in a variable that can change, since the loops below raise their counts.
    std::vector<NameRule> rules = NameRules();
    for (const auto& [file, calls] : GameCalls()) {
        for (const CodeCall& call : calls) {
            for (NameRule& rule : rules) {
                if (!rule.applies(call)) continue;
                // The callback refers to the rule, the file and the call of this round, so a check
                // has to use it before it returns and must not keep it.
                rule.check(call, [&](const std::string& name, bool resolves) {
                    ++rule.found;
                    // Gives the file and line of the call, so a wrong name can be found in the
                    // source from the message alone.
                    EXPECT_TRUE(resolves) << file << ":" << call.line << ": no " << rule.kind << " " << name;
                });
            }
        }
    }
    // Without this, a rule whose callee was renamed would match nothing and go on passing. Whoever
    // removes the last use of a kind of name has to remove its rule as well.
    for (const NameRule& rule : rules) EXPECT_GT(rule.found, 0) << "no " << rule.kind << " is named any more";
}

}  // namespace
}  // namespace lune
