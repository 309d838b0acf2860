#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace lune {

/// What crosses to and from the phone's plug-in: nothing, a flag or a text.
using JavaValue = std::variant<std::monostate, bool, std::string>;

/// A class of the phone's plug-in, whose static methods are called by name.
///
/// A method that takes time answers on a later frame with a message to the scene object named by SetMessageReceiver
/// (see plugin_messages.h). An unknown class or method, or arguments or a result of the wrong types, are errors.
class JavaClass {
public:
    JavaClass() = default;
    /// `name` is the full name, such as "com.vostrel.androidplugin.QzvComm".
    explicit JavaClass(std::string name) : mName(std::move(name)) {}

    /// `Result` is void, bool or std::string; each argument is a bool or a text.
    template <class Result = void, class... Args>
    Result CallStatic(std::string_view method, const Args&... args) const {
        [[maybe_unused]] JavaValue result = Call(method, {ToValue(args)...}, JavaValue(Stored<Result>{}).index());
        if constexpr (!std::is_void_v<Result>) {
            return std::get<Result>(std::move(result));
        }
    }

private:
    template <class Result>
    using Stored = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

    template <class T>
    static JavaValue ToValue(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else {
            return std::string(value);
        }
    }

    JavaValue Call(std::string_view method, const std::vector<JavaValue>& args, std::size_t resultType) const;

    std::string mName;
};

}  // namespace lune
