#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lune {

/// A call in C++ source, `scope::callee<...>(arguments)`, or a brace list `callee{...}`, or an assignment
/// `callee = "text"` (one argument). Only whole string literals count as arguments' names: `"a" + b` gives none, but
/// its "a" is among the call's literals.
struct CodeCall {
    int line = 0;
    std::string scope;  ///< "ReportChannel" in `ReportChannel::Open(...)`; empty without `::`.
    std::string callee;
    std::string receiver;    ///< "Girl" in `Girl().Play(...)` and `Girl()->Play(...)`, "mIcon" in `mIcon->Play(...)`.
    bool templated = false;  ///< `CallUIMethod<QZVUILevel>(...)`
    bool braces = false;
    /// For each argument, the string literals that stand whole in it: both in `a ? "x" : "y"`.
    std::vector<std::vector<std::string>> arguments;
    /// The literals of all arguments, also those that are parts of a sum: "Data/word.jpg" in `folder +
    /// "Data/word.jpg"`.
    std::vector<std::string> literals;

    /// The literals of that argument, or none when there is no such argument.
    const std::vector<std::string>& Argument(std::size_t index) const;
};

/// The string constants that source defines, `constexpr ... kName = "text";`, by name, and also by `Class::kName` for
/// the class declared last before them.
std::map<std::string, std::string> FindStringConstants(std::string_view source);

/// The calls in source, skipping comments, preprocessor lines and the insides of string literals. A name in `constants`
/// stands for its text wherever it is used.
std::vector<CodeCall> FindCalls(std::string_view source, const std::map<std::string, std::string>& constants);

}  // namespace lune
