#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/reflect/field_codec.h"

namespace lune {

struct FieldInfo {
    std::string_view name;
    std::function<void(Component&, std::string_view text)> parse;
    /// Empty for a field that templates can set but that is no state of its own.
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
};

struct MethodInfo {
    std::string_view name;
    int arity;
    std::function<void(Component&, const ArgList&)> call;
};

/// What is known by name about a component class: how to make one, its template fields and its methods.
class ClassInfo {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static ClassInfo& Define(std::string_view name, const ClassInfo* base, const std::type_info& type, Factory make);
    /// Null for an unknown name.
    static const ClassInfo* Find(std::string_view name);
    static std::vector<const ClassInfo*> All();

    std::string_view Name() const { return mName; }
    /// True for the class itself too.
    bool IsA(const ClassInfo& other) const { return this == &other || (mBase && mBase->IsA(other)); }

    std::unique_ptr<Component> Create() const;
    /// As Create, but refuses to make a mere base of `original`, as it would for a class that lacks REFLECTED.
    std::unique_ptr<Component> CreateLike(const Component& original) const;
    /// Copies the registered fields, the base class's first.
    void CopyFields(const Component& from, Component& to, const CloneMap& map) const;

    /// These search the base classes too, and give null for an unknown name.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    void Add(FieldInfo field);
    void Add(MethodInfo method);

private:
    std::string_view mName;
    const ClassInfo* mBase = nullptr;
    const std::type_info* mType = nullptr;
    Factory mMake = nullptr;
    std::vector<FieldInfo> mFields;
    std::vector<MethodInfo> mMethods;
};

/// Describes class T; it is the `type` inside REGISTER_CLASS. Names must be string literals.
template <class T>
class ClassBuilder {
public:
    static const ClassInfo& Build() {
        ClassInfo::Factory make = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        ClassBuilder builder(ClassInfo::Define(T::kClassName, &T::Base::StaticClass(), typeid(T), make));
        T::Describe(builder);
        return builder.mInfo;
    }

    /// A member that templates set and clones copy.
    template <class Value, class Owner>
    ClassBuilder& Field(std::string_view name, Value Owner::*member) {
        return Property(name, member, [member](T& self, Value value) { self.*member = std::move(value); });
    }

    /// An enumeration member, written as one of the blank-separated `names` of its values 0, 1, 2...
    template <class Value, class Owner>
    ClassBuilder& Enum(std::string_view name, Value Owner::*member, std::string_view names) {
        mInfo.Add(FieldInfo{
            name,
            [=](Component& self, std::string_view text) {
                Cast(self).*member = static_cast<Value>(detail::ParseChoice(text, names));
            },
            [=](const Component& from, Component& to, const CloneMap&) { Cast(to).*member = Cast(from).*member; }});
        return *this;
    }

    /// A field that goes through a getter and a setter. Both run before the creation hook.
    template <class Getter, class Setter>
    ClassBuilder& Property(std::string_view name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        mInfo.Add(FieldInfo{name, Parser<Value>(set), [=](const Component& from, Component& to, const CloneMap& map) {
                                std::invoke(set, Cast(to), CloneField<Value>(std::invoke(get, Cast(from)), map));
                            }});
        return *this;
    }

    /// A template attribute that only sets other fields, so that there is nothing to copy.
    template <class Value, class Setter>
    ClassBuilder& Shorthand(std::string_view name, Setter set) {
        mInfo.Add(FieldInfo{name, Parser<Value>(set), nullptr});
        return *this;
    }

    template <class Result, class Owner, class... Params>
    ClassBuilder& Method(std::string_view name, Result (Owner::*method)(Params...)) {
        return AddMethod<Params...>(name, method, std::index_sequence_for<Params...>());
    }
    template <class Result, class Owner, class... Params>
    ClassBuilder& Method(std::string_view name, Result (Owner::*method)(Params...) const) {
        return AddMethod<Params...>(name, method, std::index_sequence_for<Params...>());
    }
    template <class Result, class... Params>
    ClassBuilder& Method(std::string_view name, Result (*function)(Params...)) {
        const auto call = [function](T&, Params... params) { function(params...); };
        return AddMethod<Params...>(name, call, std::index_sequence_for<Params...>());
    }

private:
    explicit ClassBuilder(ClassInfo& info) : mInfo(info) {}

    static T& Cast(Component& self) { return static_cast<T&>(self); }
    static const T& Cast(const Component& self) { return static_cast<const T&>(self); }

    template <class Value, class Setter>
    static auto Parser(Setter set) {
        return [set](Component& self, std::string_view text) {
            std::invoke(set, Cast(self), FieldCodec<Value>::Parse(text, self.Owner()));
        };
    }

    template <class... Params, class Function, std::size_t... Index>
    ClassBuilder& AddMethod(std::string_view name, Function function, std::index_sequence<Index...>) {
        mInfo.Add(MethodInfo{name, sizeof...(Params), [function](Component& self, const ArgList& args) {
                                 std::ignore = args;
                                 std::invoke(function, Cast(self), args.Get<std::remove_cvref_t<Params>>(Index)...);
                             }});
        return *this;
    }

    ClassInfo& mInfo;
};

}  // namespace lune

/// Completes a REFLECTED class: `REGISTER_CLASS(Counter) { FIELD(mLabel); METHOD(OnAddClick); }`.
#define REGISTER_CLASS(ClassName)                                                                    \
    const ::lune::ClassInfo& ClassName::StaticClass() {                                              \
        static const ::lune::ClassInfo& info = ::lune::ClassBuilder<ClassName>::Build();             \
        return info;                                                                                 \
    }                                                                                                \
    [[maybe_unused]] static const ::lune::ClassInfo& k##ClassName##Class = ClassName::StaticClass(); \
    void ClassName::Describe([[maybe_unused]] ::lune::ClassBuilder<ClassName>& type)

#define FIELD(member) type.Field(#member, &Self::member)
#define ENUM_FIELD(member, names) type.Enum(#member, &Self::member, names)
#define METHOD(method) type.Method(#method, &Self::method)
