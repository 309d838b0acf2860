/*
 * Keeps the registry of reflected classes, by which components are made, cloned and inspected by
 * name. Define enters a class, and Add then fills in its fields and methods. Lookups and copying
 * follow the base pointers, so a class lists just its own members.
 */
#include "engine/reflect/class_info.h"

#include <map>

#include "engine/base/singleton.h"

namespace lune {
namespace {

using Registry = std::map<std::string_view, ClassInfo>;

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace

ClassInfo& ClassInfo::Define(std::string_view name, const ClassInfo* base, const std::type_info& type, Factory make) {
    // The map keys are views, so the text of the name must outlive the registry. Map entries do
    // not move, so the returned reference and base pointers stay good as classes are added.
    ClassInfo& info = Immortal<Registry>()[name];
    info.mName = name;
    info.mBase = base;
    info.mType = &type;
    info.mMake = make;
    return info;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const Registry& registry = Immortal<Registry>();
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : &found->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> all;
    for (const auto& entry : Immortal<Registry>()) all.push_back(&entry.second);
    return all;
}

std::unique_ptr<Component> ClassInfo::Create() const {
    if (!mMake) throw Error(fmt::format("A {} cannot be made by name", mName));
    return mMake();
}

std::unique_ptr<Component> ClassInfo::CreateLike(const Component& original) const {
    // The exact type is compared, because an unregistered subclass would otherwise be cloned as
    // its registered base.
    if (typeid(original) != *mType) {
        throw Error(fmt::format("A component of \"{}\" cannot be cloned: its class {} is not REFLECTED",
                                original.Owner().Path(), typeid(original).name()));
    }
    return Create();
}

void ClassInfo::CopyFields(const Component& from, Component& to, const CloneMap& map) const {
    // Base fields are copied first, down from the root class.
    if (mBase) mBase->CopyFields(from, to, map);
    for (const FieldInfo& field : mFields) {
        if (field.copy) field.copy(from, to, map);
    }
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    const FieldInfo* own = FindNamed(mFields, name);
    // The class's own field hides one of the same name in a base. The pointer leads into a vector,
    // so a later Add to that class may invalidate it.
    return own || !mBase ? own : mBase->FindField(name);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
    const MethodInfo* own = FindNamed(mMethods, name);
    return own || !mBase ? own : mBase->FindMethod(name);
}

void ClassInfo::Add(FieldInfo field) {
    mFields.push_back(std::move(field));
}

void ClassInfo::Add(MethodInfo method) {
    mMethods.push_back(std::move(method));
}

}  // namespace lune
