#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lune::bake {

/// Named values, with those of an enclosing scope behind them.
class Variables {
public:
    explicit Variables(const Variables* outer = nullptr) : mOuter(outer) {}

    void Set(const std::string& name, std::string value) { mValues[name] = std::move(value); }
    const std::string& Get(const std::string& name) const;

private:
    const Variables* mOuter;
    std::map<std::string, std::string> mValues;
};

/// Replaces each `${formula}` in `text` by its value. A formula is made of variables, numbers, `#rrggbb` colours,
/// `+ - * / %`, brackets and the functions listed in docs/art.md.
std::string Substitute(std::string_view text, const Variables& variables);

}  // namespace lune::bake
