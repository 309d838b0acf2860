#pragma once

#include <string_view>

namespace lune {

class ClassInfo;
class CloneMap;
template <class T>
class ClassBuilder;

}  // namespace lune

/// Stands first in a component class that templates name, that is cloned, or whose methods are called by name.
/// REGISTER_CLASS (engine/reflect/class_info.h) in the class's .cpp file completes it.
#define REFLECTED(ClassName, BaseName)                         \
public:                                                        \
    using Self = ClassName;                                    \
    using Base = BaseName;                                     \
    static constexpr std::string_view kClassName = #ClassName; \
    static const ::lune::ClassInfo& StaticClass();             \
    const ::lune::ClassInfo& Class() const override {          \
        return StaticClass();                                  \
    }                                                          \
    static void Describe(::lune::ClassBuilder<ClassName>& type)
