#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace lune {

namespace detail {

/// Outlives an object for as long as handles point at it, and tells them whether it is still there.
struct Lifeline {
    std::int64_t id;
    int holders = 1;
    bool alive = true;

    static void Release(Lifeline* line);
};

[[noreturn]] void ThrowUnusable(bool empty, const char* function);

}  // namespace detail

/// Anything a Ref can point at: nodes and components.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Never reused within a run.
    std::int64_t InstanceId() const { return mLifeline->id; }
    bool IsAlive() const { return mLifeline->alive; }

protected:
    void MarkDead() { mLifeline->alive = false; }

private:
    template <class>
    friend class Ref;

    detail::Lifeline* mLifeline;
};

/// A handle that does not own. It tests false when empty or when its object was destroyed, and using it then is
/// an error. T may be incomplete where a Ref is only stored or passed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object ? static_cast<const Object*>(object)->mLifeline : nullptr) {}
    Ref(const Ref& other) : Ref(other.mObject, other.mLifeline) {}
    Ref(Ref&& other) noexcept
        : mObject(std::exchange(other.mObject, nullptr)), mLifeline(std::exchange(other.mLifeline, nullptr)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get(), other.mLifeline) {}
    ~Ref() {
        if (mLifeline) detail::Lifeline::Release(mLifeline);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(mObject, other.mObject);
        std::swap(mLifeline, other.mLifeline);
        return *this;
    }

    explicit operator bool() const { return mLifeline && mLifeline->alive; }
    /// The object, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return mLifeline && mLifeline->alive ? mObject : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!mLifeline || !mLifeline->alive) detail::ThrowUnusable(mLifeline == nullptr, __PRETTY_FUNCTION__);
        return mObject;
    }

    /// The same object as another class or interface; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        Other* other = dynamic_cast<Other*>(Get());
        return other ? Ref<Other>(other, mLifeline) : Ref<Other>();
    }

    /// Dead handles equal empty ones.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    Ref(T* object, detail::Lifeline* lifeline) : mObject(object), mLifeline(lifeline) {
        if (mLifeline) ++mLifeline->holders;
    }

    T* mObject = nullptr;
    detail::Lifeline* mLifeline = nullptr;
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace lune
