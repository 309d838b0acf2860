#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/reflect/event.h"
#include "engine/scene/node.h"

namespace lune {

/// Which object of a cloned subtree became which.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { mCopies.emplace(&original, &copy); }

    /// The copy of what `ref` points at, or `ref` itself when that lies outside the subtree.
    template <class T>
    Ref<T> Redirect(const Ref<T>& ref) const {
        const auto found = mCopies.find(dynamic_cast<const Object*>(ref.Get()));
        return found == mCopies.end() ? ref : Ref<Object>(found->second).As<T>();
    }
    NamedCall Redirect(const NamedCall& call) const;

private:
    std::unordered_map<const Object*, Object*> mCopies;
};

/// How a field's value is read from a template: `static T Parse(std::string_view text, Node& node)`, where `node` is
/// the one the component lies on. A type that holds references adds `static T Clone(const T&, const CloneMap&)`.
/// Specialise it for types of your own.
template <class T>
struct FieldCodec {
    /// Defined for bool, int, float, std::string, Vec2, Vec3, Vec4, Color and Rect.
    static T Parse(std::string_view text, Node& node);
};

template <class T>
T CloneField(const T& value, const CloneMap& map) {
    if constexpr (requires { FieldCodec<T>::Clone(value, map); }) {
        return FieldCodec<T>::Clone(value, map);
    } else {
        return value;
    }
}

namespace detail {

/// A path from `node`, from the template's root when it starts with "/", or another template after "@".
Ref<Node> ResolveNode(std::string_view path, Node& node);
/// "Method", "Method(1, text, #path)" or "path:Method", several joined by ";".
std::vector<NamedCall> ResolveCalls(std::string_view text, Node& node);
/// Items are separated by commas when there are any, else by blanks.
std::vector<std::string> SplitItems(std::string_view text);
/// The position of `text` among the blank-separated `names`; a number stands for itself.
int ParseChoice(std::string_view text, std::string_view names);

}  // namespace detail

/// An enumeration registered without names is written as its number.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
    static T Parse(std::string_view text, Node&) { return static_cast<T>(ParseInt(text)); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static Ref<T> Parse(std::string_view text, Node& node) {
        return text.empty() ? Ref<T>() : detail::ResolveNode(text, node)->Require<T>(".");
    }
    static Ref<T> Clone(const Ref<T>& ref, const CloneMap& map) { return map.Redirect(ref); }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static std::optional<T> Parse(std::string_view text, Node& node) {
        return text.empty() ? std::nullopt : std::optional(FieldCodec<T>::Parse(text, node));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text, Node& node) {
        std::vector<T> values;
        for (const std::string& item : detail::SplitItems(text)) values.push_back(FieldCodec<T>::Parse(item, node));
        return values;
    }
    static std::vector<T> Clone(std::vector<T> values, const CloneMap& map) {
        for (auto&& value : values) value = CloneField<T>(value, map);
        return values;
    }
};

/// Only listeners bound by name are cloned: the others belong to whoever added them.
template <class... Args>
struct FieldCodec<Event<Args...>> {
    static Event<Args...> Parse(std::string_view text, Node& node) {
        Event<Args...> event;
        for (NamedCall& call : detail::ResolveCalls(text, node)) event.Add(std::move(call));
        return event;
    }
    static Event<Args...> Clone(const Event<Args...>& original, const CloneMap& map) {
        Event<Args...> event;
        for (const auto& listener : original.Listeners()) {
            if (listener.Named()) event.Add(map.Redirect(*listener.Named()));
        }
        return event;
    }
};

}  // namespace lune
