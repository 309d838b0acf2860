/*
 * Finds calls and string constants in C++ source by tokens and patterns, without a real parser.
 * FindStringConstants maps each constant's name to its text, and FindCalls takes such a map. It
 * has Tokenize split the source into names, literals and marks with the constants already
 * replaced, then looks at what surrounds each name. Anything shaped like a call is returned as
 * one, including `if (...)`, a declaration with brackets, or a braced initializer. No state is
 * kept between calls.
 */
#include "support/code_calls.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <regex>
#include <utility>

namespace lune {
namespace {

// Comments, preprocessor lines and character literals leave no token. A constant's name becomes a
// Text token that holds its value.
struct CodeToken {
    enum Kind { Name, Text, Mark } kind;
    std::string value;  ///< A name, the inside of a literal, or a mark: one character, or "::".
    int line;
};

bool IsNameChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Also false for an index past the end, so callers may look ahead freely. Looking back from 0 is
// covered too, since `i - 1` wraps to a huge index.
bool IsMark(const std::vector<CodeToken>& tokens, std::size_t i, std::string_view mark) {
    return i < tokens.size() && tokens[i].kind == CodeToken::Mark && tokens[i].value == mark;
}

/// Reads a literal that begins at `at`, plain or raw, and moves `at` past it.
std::string ReadLiteral(std::string_view source, std::size_t& at, int& line) {
    std::string text;
    if (source[at] == 'R') {
        const std::size_t open = source.find('(', at);
        // The delimiter between the quote and the bracket is part of the ending: `R"re(` closes
        // only at `)re"`, so quotes and brackets inside the text do not end it.
        const std::string close = ")" + std::string(source.substr(at + 2, open - at - 2)) + "\"";
        const std::size_t end = source.find(close, open);
        text = source.substr(open + 1, end - open - 1);
        at = end + close.size();
    } else {
        for (++at; at < source.size() && source[at] != '"'; ++at) {
            // Steps over the backslash and takes the next character as it is, so an escaped quote
            // does not end the literal.
            if (source[at] == '\\') ++at;
            text += source[at];
        }
        ++at;
    }
    // A raw literal can span lines, and without this the tokens after it would carry line numbers
    // that are too small.
    line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return text;
}

std::vector<CodeToken> Tokenize(std::string_view source, const std::map<std::string, std::string>& constants) {
    std::vector<CodeToken> tokens;
    int line = 1;
    bool lineStart = true;
    for (std::size_t at = 0; at < source.size();) {
        const char c = source[at];
        if (c == '\n') {
            ++line;
            ++at;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++at;
            continue;
        }
        // Cleared by the first character that is not a space, so a `#` starts a directive only at
        // the beginning of its line.
        const bool wasLineStart = std::exchange(lineStart, false);
        if ((wasLineStart && c == '#') || source.substr(at, 2) == "//") {
            // Stops at the line break rather than after it, so that the branch above counts the
            // line. The minimum covers a last line with no break, where find returns npos.
            at = std::min(source.find('\n', at), source.size());
        } else if (source.substr(at, 2) == "/*") {
            const std::size_t end = source.find("*/", at);
            line += static_cast<int>(std::count(source.begin() + at, source.begin() + end, '\n'));
            at = end + 2;
        } else if (c == '"' || source.substr(at, 2) == "R\"") {
            // Kept from before the read, because ReadLiteral moves `line` to the literal's end.
            const int startLine = line;
            tokens.push_back({CodeToken::Text, ReadLiteral(source, at, line), startLine});
        } else if (c == '\'') {
            // The search starts past the content: two characters on for `'x'`, three for `'\''`,
            // whose escaped quote would otherwise be taken for the end. Skipping the whole literal
            // also keeps `'"'` from opening a string.
            at = source.find('\'', at + (source[at + 1] == '\\' ? 3 : 2)) + 1;
        } else if (IsNameChar(c)) {
            const std::size_t start = at;
            // A number may have separators: 10'000.
            const bool number = std::isdigit(static_cast<unsigned char>(c)) != 0;
            while (at < source.size() && (IsNameChar(source[at]) || (number && source[at] == '\''))) ++at;
            tokens.push_back({CodeToken::Name, std::string(source.substr(start, at - start)), line});
        } else {
            // Only `::` becomes a single mark. An arrow comes out as `-` and `>`, and FindCalls
            // looks for the two.
            const bool scope = source.substr(at, 2) == "::";
            tokens.push_back({CodeToken::Mark, std::string(source.substr(at, scope ? 2 : 1)), line});
            at += scope ? 2 : 1;
        }
    }
    // A constant stands for its text, except where it is defined.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        auto constant = constants.end();
        // The name with its class is tried first, so that equal names in two classes keep their
        // own texts; the bare name is the fallback.
        if (i >= 2 && IsMark(tokens, i - 1, "::"))
            constant = constants.find(tokens[i - 2].value + "::" + tokens[i].value);
        if (constant == constants.end()) constant = constants.find(tokens[i].value);
        if (tokens[i].kind != CodeToken::Name || constant == constants.end()) continue;
        // A name followed by `=` or `{` is being defined, and must stay a name.
        if (i + 1 < tokens.size() && (tokens[i + 1].value == "=" || tokens[i + 1].value == "{")) continue;
        tokens[i] = {CodeToken::Text, constant->second, tokens[i].line};
    }
    return tokens;
}

/// The index just past the template arguments that begin at `i`, or `i` when they are not such.
std::size_t SkipTemplateArguments(const std::vector<CodeToken>& tokens, std::size_t i) {
    if (!IsMark(tokens, i, "<")) return i;
    for (std::size_t j = i + 1; j < tokens.size(); ++j) {
        if (IsMark(tokens, j, ">")) return j + 1;
        // Only names, `::` and commas may stand between the angle brackets. `Get<ui::Label>` is
        // skipped, while `a < b + 1` is taken for a comparison and leaves the index where it was.
        // A nested `<` ends the attempt too.
        if (tokens[j].kind != CodeToken::Name && !IsMark(tokens, j, "::") && !IsMark(tokens, j, ",")) return i;
    }
    return i;
}

/// Fills the arguments of the bracket that opens at `open`.
void ReadArguments(const std::vector<CodeToken>& tokens, std::size_t open, CodeCall& call) {
    // There is one argument from the start, so even `f()` has a single, empty entry.
    call.arguments.emplace_back();
    int depth = 0;
    for (std::size_t i = open + 1; i < tokens.size(); ++i) {
        const CodeToken& token = tokens[i];
        if (token.kind == CodeToken::Mark) {
            if (token.value == "(" || token.value == "[" || token.value == "{") ++depth;
            if (token.value == ")" || token.value == "]" || token.value == "}") {
                // At depth 0 the closing bracket is the call's own; a deeper one ends a nested
                // bracket and lowers the depth.
                if (depth-- == 0) return;
            }
            if (depth == 0 && token.value == ",") call.arguments.emplace_back();
        } else if (token.kind == CodeToken::Text && depth == 0) {
            // Literals inside nested brackets are left to the nested call. Those at this level all
            // go into `literals`, but only whole values go into `arguments`: `f("a" + x, "b")`
            // gives the literals a and b, an empty first argument and b as the second. `f(x ? "a"
            // : "b")` puts both in one argument.
            call.literals.push_back(token.value);
            if (!IsMark(tokens, i - 1, "+") && !IsMark(tokens, i + 1, "+") && !IsMark(tokens, i + 1, ".")) {
                call.arguments.back().push_back(token.value);
            }
        }
    }
}

}  // namespace

const std::vector<std::string>& CodeCall::Argument(std::size_t index) const {
    // Static, so that the reference returned for an index out of range stays valid after the call.
    static const std::vector<std::string> kNone;
    return index < arguments.size() ? arguments[index] : kNone;
}

std::map<std::string, std::string> FindStringConstants(std::string_view source) {
    // Takes only texts of word characters and slashes, in a constexpr definition that ends right
    // after the literal.
    static const std::regex kDefinition(R"re(constexpr [^=;(]*\b(\w+)(?:\[\])? = "([\w/]*)";)re");
    static const std::regex kClass(R"re((?:class|struct) (\w+)(?: final)? [:{])re");
    std::map<std::string, std::string> constants;
    const std::string text(source);
    // Others name a class's constants by the class: `HoleWord::kFolder`.
    std::vector<std::pair<std::size_t, std::string>> classes;
    for (std::sregex_iterator match(text.begin(), text.end(), kClass), end; match != end; ++match) {
        classes.emplace_back(match->position(), (*match)[1]);
    }
    for (std::sregex_iterator match(text.begin(), text.end(), kDefinition), end; match != end; ++match) {
        // Under the bare name, a later definition replaces an earlier one; the entry with the
        // class below keeps them apart.
        constants[(*match)[1]] = (*match)[2];
        // The classes are in source order, so the search from the back finds the nearest class
        // head before the definition. Position alone decides.
        const auto owner = std::ranges::find_if(classes | std::views::reverse, [&](const auto& entry) {
            return entry.first < std::size_t(match->position());
        });
        if (owner != classes.rend()) constants[owner->second + "::" + (*match)[1].str()] = (*match)[2];
    }
    return constants;
}

std::vector<CodeCall> FindCalls(std::string_view source, const std::map<std::string, std::string>& constants) {
    const std::vector<CodeToken> tokens = Tokenize(source, constants);
    std::vector<CodeCall> calls;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != CodeToken::Name) continue;
        CodeCall call{.line = tokens[i].line, .callee = tokens[i].value};
        if (i >= 2 && IsMark(tokens, i - 1, "::") && tokens[i - 2].kind == CodeToken::Name)
            call.scope = tokens[i - 2].value;
        if (i >= 2 && (IsMark(tokens, i - 1, ".") || (IsMark(tokens, i - 1, ">") && IsMark(tokens, i - 2, "-")))) {
            // The receiver lies two tokens back for `a.f` and three for `a->f`, whose arrow is two
            // marks. For `Inst().f` the empty brackets are stepped over to reach `Inst`; after
            // brackets with arguments the receiver stays empty.
            std::size_t before = i - (IsMark(tokens, i - 1, ".") ? 2 : 3);
            if (before >= 2 && IsMark(tokens, before, ")") && IsMark(tokens, before - 1, "(")) before -= 2;
            if (tokens[before].kind == CodeToken::Name) call.receiver = tokens[before].value;
        }
        const std::size_t open = SkipTemplateArguments(tokens, i + 1);
        // SkipTemplateArguments returns the index it was given when there is nothing to skip.
        call.templated = open != i + 1;
        if (IsMark(tokens, open, "(") || IsMark(tokens, open, "{")) {
            call.braces = IsMark(tokens, open, "{");
            ReadArguments(tokens, open, call);
            calls.push_back(std::move(call));
        } else if (IsMark(tokens, i + 1, "=") && i + 3 < tokens.size() && tokens[i + 2].kind == CodeToken::Text &&
                   IsMark(tokens, i + 3, ";")) {
            // An assignment of a single text, `name = "text";`, is returned like a call with that
            // one argument. The constants are already replaced, so `name = kText;` is found as
            // well.
            call.arguments.push_back({tokens[i + 2].value});
            call.literals.push_back(tokens[i + 2].value);
            calls.push_back(std::move(call));
        }
    }
    return calls;
}

}  // namespace lune
