#pragma once

namespace lune {

/// The program's one T, made on first use and never destroyed, so that nothing hangs on the order of
/// destruction at exit.
template <class T>
T& Immortal() {
    static union Storage {
        Storage() : value() {}
        ~Storage() {}
        T value;
    } storage;
    return storage.value;
}

/// Gives `class Model : public Singleton<Model>` its lazily made `Model::Inst()`.
template <class T>
class Singleton {
public:
    static T& Inst() { return Immortal<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace lune
