#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/ref.h"

namespace lune {

using Callback = std::function<void()>;

class ArgList;

/// One value of any type, read back with a checked conversion.
///
/// Integers and enumerations stand for one another, and serve as floats. "None" reads as an empty Callback or Ref.
/// Anything else must be read as the very type that was put in.
class Arg {
public:
    Arg() = default;
    Arg(std::nullptr_t) {}
    template <class T>
    requires(!std::is_same_v<T, Arg> && !std::is_same_v<T, ArgList>) Arg(T value) : mValue(Stored(std::move(value))) {}

    bool IsNone() const { return !mValue.has_value(); }

    template <class T>
    bool Is() const {
        if constexpr (kIsWhole<T>) {
            return Holds<std::int64_t>();
        } else if constexpr (std::is_floating_point_v<T>) {
            return Holds<double>() || Holds<std::int64_t>();
        } else if constexpr (kIsRef<T>) {
            return IsNone() || Holds<Ref<Object>>();
        } else {
            return Holds<T>() || (IsNone() && std::is_same_v<T, Callback>);
        }
    }

    template <class T>
    T As(Where where = Where::current()) const {
        if (!Is<T>()) ThrowMismatch(typeid(T), where);
        if constexpr (kIsWhole<T>) {
            return static_cast<T>(Value<std::int64_t>());
        } else if constexpr (std::is_floating_point_v<T>) {
            return Holds<double>() ? static_cast<T>(Value<double>()) : static_cast<T>(Value<std::int64_t>());
        } else if constexpr (kIsRef<T>) {
            if (IsNone() || !Value<Ref<Object>>()) return {};
            T ref = Value<Ref<Object>>().As<std::remove_pointer_t<decltype(T().Get())>>();
            if (!ref) ThrowMismatch(typeid(T), where);
            return ref;
        } else if constexpr (std::is_same_v<T, Callback>) {
            return IsNone() ? Callback() : Value<Callback>();
        } else {
            return Value<T>();
        }
    }

    /// What a word in a template or a script stands for: a number, true, false, or else itself as text.
    static Arg FromText(std::string_view text);

private:
    template <class T>
    static constexpr bool kIsWhole = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

    template <class T>
    static auto Stored(T value) {
        if constexpr (kIsWhole<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else if constexpr (kIsRef<T>) {
            return value.template As<Object>();
        } else if constexpr (std::is_invocable_v<T>) {
            return Callback(std::move(value));
        } else {
            return value;
        }
    }

    template <class T>
    bool Holds() const {
        return mValue.type() == typeid(T);
    }
    template <class T>
    const T& Value() const {
        return std::any_cast<const T&>(mValue);
    }
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted, Where where) const;

    std::any mValue;
};

/// Values of mixed types, read by position: `ArgList{levelId, "text", eNormal, callback}`.
class ArgList {
public:
    ArgList() = default;
    ArgList(std::initializer_list<Arg> args);

    int Size() const { return static_cast<int>(mArgs.size()); }
    bool IsEmpty() const { return mArgs.empty(); }
    void Add(Arg arg);

    /// A missing or unfitting value is an error.
    template <class T>
    T Get(int index, Where where = Where::current()) const {
        return At(mArgs, index, where).template As<T>(where);
    }
    /// `fallback` when the list is too short.
    template <class T>
    T GetOr(int index, T fallback, Where where = Where::current()) const {
        return index < Size() ? Get<T>(index, where) : fallback;
    }

    const Arg& operator[](int index) const { return At(mArgs, index); }
    auto begin() const { return mArgs.begin(); }
    auto end() const { return mArgs.end(); }

private:
    std::vector<Arg> mArgs;
};

}  // namespace lune
