/*
 * Evaluates the formulas embedded in a text. Substitute cuts out each one and hands it to a
 * short-lived Evaluator, which parses and computes in a single pass, with one method per level of
 * precedence: Sum calls Product, Product calls Factor, and Factor goes back to Sum for a bracket
 * or the values of a call. The levels pass text to each other, so a colour goes through untouched
 * unless an operator needs a number.
 */
#include "formula.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

#include "support.h"

namespace lune::bake {
namespace {

using Values = std::vector<std::string>;

// Rounds to four decimals, which turns floating-point noise such as 0.30000000000000004 into 0.3.
// The result of each operator passes through here, so 1 / 3 * 3 is 0.3333 * 3 = 0.9999.
std::string ToText(double number) {
    if (!std::isfinite(number)) throw Fault("the result is not a finite number");
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

std::array<int, 3> ToChannels(const std::string& colour) {
    const bool isShort = colour.size() == 4;
    if (!colour.starts_with('#') || (!isShort && colour.size() != 7) ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw Fault("\"{}\" is not a colour like #rrggbb", colour);
    }
    // The check above leaves three or six hex digits to read. Multiplying by 17 doubles a short
    // digit: "#f80" gives 15 * 17 = 255, 8 * 17 = 136 and 0.
    const int bits = std::stoi(colour.substr(1), nullptr, 16);
    if (isShort) return {(bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17};
    return {bits >> 16, bits >> 8 & 255, bits & 255};
}

// A share of 0 gives `from` and 1 gives `to`. Halfway from #000000 to #ffffff, 127.5 rounds to
// 128, which gives #808080.
std::string Mix(const std::string& from, const std::string& to, const std::string& share) {
    const auto a = ToChannels(from);
    const auto b = ToChannels(to);
    const double t = std::clamp(ToNumber(share), 0.0, 1.0);
    std::string mixed = "#";
    for (size_t i = 0; i < a.size(); ++i) mixed += fmt::format("{:02x}", std::lround(std::lerp(a[i], b[i], t)));
    return mixed;
}

/// A plain mix with black looks muddy, so the hue is first deepened, and then leans to the plum of the night.
std::string Darken(const std::string& colour, const std::string& share) {
    // The exponent runs from 1 to 2.5; it leaves 0 and 255 where they are and pulls the values
    // between them down. "#808080" at 0.5 has the exponent 1.75, so 128 becomes 76, and mixing
    // halfway to the plum gives "#3b2e3d".
    const double exponent = 1 + 1.5 * std::clamp(ToNumber(share), 0.0, 1.0);
    std::string deepened = "#";
    for (const int channel : ToChannels(colour)) {
        deepened += fmt::format("{:02x}", std::lround(255 * std::pow(channel / 255.0, exponent)));
    }
    return Mix(deepened, "#2a0f2e", share);
}

/// A number from 0 up to 1 that looks random but depends on `seed` alone.
std::string Scatter(const std::string& seed) {
    // Four hex digits reach 65535. Divided by 65536 that would be 0.99998, which ToText rounds to
    // 1; divided by 65540 it stays at 0.9999.
    return ToText(std::stoi(Digest(seed).substr(0, 4), nullptr, 16) / 65540.0);
}

std::string Lower(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

double Radians(const std::string& degrees) {
    return ToNumber(degrees) * std::numbers::pi / 180;
}

// The functions index their values without a check and rely on Call to match the arity first.
struct Function {
    std::string_view name;
    size_t arity;
    std::string (*call)(const Values&);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](const Values& v) { return ToText(std::sin(Radians(v[0]))); }},
    {"cos", 1, [](const Values& v) { return ToText(std::cos(Radians(v[0]))); }},
    {"floor", 1, [](const Values& v) { return ToText(std::floor(ToNumber(v[0]))); }},
    {"min", 2, [](const Values& v) { return ToText(std::min(ToNumber(v[0]), ToNumber(v[1]))); }},
    {"max", 2, [](const Values& v) { return ToText(std::max(ToNumber(v[0]), ToNumber(v[1]))); }},
    {"rand", 1, [](const Values& v) { return Scatter(v[0]); }},
    {"lower", 1, [](const Values& v) { return Lower(v[0]); }},
    {"mix", 3, [](const Values& v) { return Mix(v[0], v[1], v[2]); }},
    {"light", 2, [](const Values& v) { return Mix(v[0], "#ffffff", v[1]); }},
    {"dark", 2, [](const Values& v) { return Darken(v[0], v[1]); }},
};

/// Works out one formula by recursive descent. Every value is a text, read as a number where one is needed.
class Evaluator {
public:
    Evaluator(std::string_view formula, const Variables& variables) : mRest(formula), mVariables(variables) {}

    std::string Run() {
        std::string value = Sum();
        if (!mRest.empty()) throw Fault("unexpected \"{}\"", mRest);
        return value;
    }

private:
    /// Takes the next character if it is one of `choices`; otherwise returns 0.
    char Accept(std::string_view choices) {
        while (mRest.starts_with(' ')) mRest.remove_prefix(1);
        // Spaces are dropped even if nothing is taken, so Word, which Factor reaches after trying
        // Accept, does not start at a space, and trailing spaces do not trip Run.
        if (mRest.empty() || choices.find(mRest.front()) == std::string_view::npos) return 0;
        const char taken = mRest.front();
        mRest.remove_prefix(1);
        return taken;
    }

    std::string Sum() {
        std::string value = Product();
        while (const char sign = Accept("+-")) {
            const double right = ToNumber(Product());
            value = ToText(ToNumber(value) + (sign == '+' ? right : -right));
        }
        return value;
    }

    std::string Product() {
        std::string value = Factor();
        while (const char sign = Accept("*/%")) {
            const double left = ToNumber(value);
            const double right = ToNumber(Factor());
            // Dividing by zero gives infinity or NaN, which ToText rejects. The remainder takes
            // the sign of the left side, so -7 % 3 is -1.
            value = ToText(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right));
        }
        return value;
    }

    std::string Factor() {
        if (Accept("-")) return ToText(-ToNumber(Factor()));
        if (Accept("(")) {
            std::string value = Sum();
            CloseBracket();
            return value;
        }
        std::string word = Word();
        // A word that does not begin with a letter, such as 1.5 or #ff8800, is its own value and
        // is neither checked nor rounded here.
        if (std::isalpha(static_cast<unsigned char>(word.front())) == 0) return word;
        return Accept("(") ? Call(word) : mVariables.Get(word);
    }

    std::string Word() {
        const auto end = std::ranges::find_if_not(
            mRest, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '.' || c == '#'; });
        std::string word(mRest.begin(), end);
        if (word.empty()) throw Fault("a value is missing");
        mRest.remove_prefix(word.size());
        return word;
    }

    std::string Call(const std::string& name) {
        // At least one value is required: in "rand()" this Sum finds no word and throws.
        Values arguments{Sum()};
        while (Accept(",")) arguments.push_back(Sum());
        CloseBracket();
        for (const Function& function : kFunctions) {
            if (function.name == name && function.arity == arguments.size()) return function.call(arguments);
        }
        throw Fault("no function \"{}\" takes {} values", name, arguments.size());
    }

    void CloseBracket() {
        if (!Accept(")")) throw Fault("\")\" is missing");
    }

    std::string_view mRest;
    const Variables& mVariables;
};

}  // namespace

const std::string& Variables::Get(const std::string& name) const {
    for (const Variables* scope = this; scope; scope = scope->mOuter) {
        if (const auto found = scope->mValues.find(name); found != scope->mValues.end()) return found->second;
    }
    throw Fault("\"{}\" has no value", name);
}

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        // The first closing brace ends the formula. In "a${1+2}b" open is 1 and close is 6, so the
        // formula is the 3 characters from index 3.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Fault("\"{}\" is not closed", text.substr(open));
        const std::string_view formula = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        result += Blaming(text.substr(open, close - open + 1), [&] { return Evaluator(formula, variables).Run(); });
        // The replaced part is cut off and its value goes to the result, so a value that itself
        // contains "${" is not expanded again.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace lune::bake
