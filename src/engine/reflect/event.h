#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/args.h"
#include "engine/scene/component.h"

namespace lune {

/// A method of a component, named rather than pointed at. Templates make these, and cloning redirects them.
struct NamedCall {
    Ref<Component> target;
    std::string method;
    ArgList args;

    /// With no arguments of its own, it passes on the event's if the method takes just as many.
    void Run(const ArgList& eventArgs) const;
};

/// Who listens. Two listeners are the same when they are the same method of the same object.
struct ListenerKey {
    const void* object = nullptr;
    std::array<char, 2 * sizeof(void*)> method{};

    template <class T, class Method>
    static ListenerKey Of(const T* object, Method method) {
        ListenerKey key;
        if constexpr (std::is_polymorphic_v<T>) {
            key.object = dynamic_cast<const void*>(object);
        } else {
            key.object = object;
        }
        static_assert(sizeof(Method) <= sizeof(key.method));
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }

    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

/// One listener to an Event: `{this, &Board::OnChange}`, a NamedCall, or any callable (which equals no other).
/// A listener whose component was destroyed is skipped.
template <class... Args>
class Handler {
public:
    Handler() = default;

    /// The method takes the event's arguments, or none.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(T* object, Method method)
        : mKey(ListenerKey::Of(object, method)) {
        mCall = [object, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (object->*method)(args...);
            } else {
                (object->*method)();
            }
        };
        if constexpr (std::is_base_of_v<Object, T>) Follow(object);
    }

    template <class Callable>
    requires(!std::is_same_v<Callable, Handler> && std::is_invocable_v<Callable, Args...>) Handler(Callable callable)
        : mCall(std::move(callable)) {}

    Handler(NamedCall call) : mNamed(std::make_shared<const NamedCall>(std::move(call))) {
        mCall = [named = mNamed](Args... args) { named->Run({Arg(args)...}); };
        Follow(mNamed->target.Get());
    }

    explicit operator bool() const { return mCall && (!mFollowsOwner || mOwner); }
    void operator()(Args... args) const {
        if (*this) mCall(args...);
    }

    const NamedCall* Named() const { return mNamed.get(); }

    friend bool operator==(const Handler& a, const Handler& b) {
        if (a.mNamed && b.mNamed) return a.mOwner == b.mOwner && a.mNamed->method == b.mNamed->method;
        return a.mKey.object && a.mKey == b.mKey;
    }

private:
    void Follow(Object* owner) {
        mOwner = owner;
        mFollowsOwner = true;
    }

    std::function<void(Args...)> mCall;
    ListenerKey mKey;
    std::shared_ptr<const NamedCall> mNamed;
    Ref<Object> mOwner;
    bool mFollowsOwner = false;
};

/// Calls its listeners in the order they were added. A raise walks the listeners as they were when it began, and an
/// error in one ends it.
template <class... Args>
class Event {
public:
    using Listener = Handler<Args...>;

    void Add(Listener listener) {
        List changed = Listeners();
        changed.push_back(std::move(listener));
        mListeners = std::make_shared<const List>(std::move(changed));
    }
    template <class T, class Method>
    void Add(T* object, Method method) {
        Add(Listener(object, method));
    }

    /// Removes the last one added that is the same; nothing when there is none.
    void Remove(const Listener& listener) {
        List changed = Listeners();
        for (auto place = changed.end(); place != changed.begin();) {
            if (*--place == listener) {
                changed.erase(place);
                mListeners = std::make_shared<const List>(std::move(changed));
                return;
            }
        }
    }
    template <class T, class Method>
    void Remove(T* object, Method method) {
        Remove(Listener(object, method));
    }

    void Clear() { mListeners.reset(); }
    /// Makes this the only listener.
    void Set(Listener listener) {
        Clear();
        if (listener) Add(std::move(listener));
    }

    bool HasListeners() const { return mListeners && !mListeners->empty(); }
    std::vector<Listener> Listeners() const { return mListeners ? *mListeners : List(); }

    void Raise(Args... args) const {
        if (const auto snapshot = mListeners) {
            for (const Listener& listener : *snapshot) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    std::shared_ptr<const List> mListeners;  ///< Replaced, never changed, so that a snapshot costs nothing.
};

}  // namespace lune
