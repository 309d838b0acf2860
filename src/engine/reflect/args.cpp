/*
 * Turns words into typed arguments and reports arguments read as an unfitting type.
 */
#include "engine/reflect/args.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/text.h"

namespace lune {
namespace {

std::string Readable(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; it gives null on failure, and the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Arg Arg::FromText(std::string_view text) {
    // Whole numbers go first: "3" must be stored as an integer to serve as both int and float,
    // while "3.5" falls through to the float.
    if (const auto whole = TryParseLong(text)) return *whole;
    if (const auto real = TryParseFloat(text)) return *real;
    if (text == "true" || text == "false") return text == "true";
    return text;
}

void Arg::ThrowMismatch(const std::type_info& wanted, Where where) const {
    throw Error(fmt::format("An argument of type {} cannot serve as {}", Readable(mValue.type()), Readable(wanted)),
                where);
}

ArgList::ArgList(std::initializer_list<Arg> args) : mArgs(args) {}

void ArgList::Add(Arg arg) {
    mArgs.push_back(std::move(arg));
}

}  // namespace lune
