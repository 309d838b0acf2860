#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/markup.h"
#include "engine/base/math.h"
#include "engine/base/singleton.h"
#include "engine/base/text.h"

namespace lune {

struct SpriteFrame;

/// An element of an animation file, with typed access. Every fault is an error that names the file and the line.
class DataElement {
public:
    /// The root of "Animations/<name>.xml". Without a `tag` it may have any.
    static DataElement Open(std::string_view name, std::string_view tag = {});
    static DataElement Parse(std::string_view xml, const std::string& file);

    const std::string& Tag() const { return mElement->tag; }
    const std::string& Body() const { return mElement->text; }
    /// With every `<include>` replaced by what it stands for.
    std::vector<DataElement> Children() const;

    /// Refuses any attribute but these blank-separated ones.
    void Allow(std::string_view names) const;
    bool Has(std::string_view name) const { return mElement->Find(name) != nullptr; }
    std::string_view Required(std::string_view name) const { return mElement->Require(name); }
    std::string_view Text(std::string_view name, std::string_view fallback = {}) const;
    float Number(std::string_view name, float fallback = 0) const;
    Vec2 Pair(std::string_view name, Vec2 fallback = Vec2(0)) const;
    Color Tint(std::string_view name) const;
    bool Flag(std::string_view name) const;
    /// Looks in `atlas` first and then in all the others.
    const SpriteFrame& FindSprite(std::string_view sprite, std::string_view atlas) const;

    /// Runs `action`, adding the place to any error: this element's, or that of a line of its body.
    void Guard(const std::function<void()>& action, int bodyLine = 0) const;
    [[noreturn]] void Fail(std::string_view why) const { mElement->Fail(why); }
    [[noreturn]] void FailAsMisplaced() const { Fail("this element does not belong here"); }

private:
    DataElement(std::shared_ptr<const Element> element, int includeDepth)
        : mElement(std::move(element)), mIncludeDepth(includeDepth) {}

    std::shared_ptr<const Element> mElement;  ///< Shares in the whole file.
    int mIncludeDepth;
};

/// The content of an animation file, read on first use and kept for the whole run.
template <class Data>
const Data& LoadAnimationFile(const std::string& name) {
    auto& loaded = Immortal<std::map<std::string, Data>>();
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    return loaded.emplace(name, Data::Read(DataElement::Open(name, Data::kRootTag))).first->second;
}

/// "x,y" or "x y"; one number stands for both.
Vec2 ReadPair(std::string_view text);
Color ReadColor(std::string_view text);

}  // namespace lune
