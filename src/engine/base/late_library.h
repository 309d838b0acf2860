#pragma once

namespace lune {

/// A shared library that is loaded when first needed, not with the program: some bring dozens of others along, which
/// would hold up the first picture. Derive from it, and list the functions with LATE_FUNCTION. It is never unloaded.
class LateLibrary {
protected:
    /// Raises an error when the library is not installed; so does Find when it lacks the function.
    explicit LateLibrary(const char* file);
    void* Find(const char* function) const;

private:
    void* mHandle;
};

}  // namespace lune

/// A member with the name and the type that the library's header gives the function.
#define LATE_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
