#pragma once

#include <cstddef>
#include <iterator>
#include <source_location>
#include <stdexcept>
#include <string>

namespace lune {

using Where = std::source_location;

/// Ends the current hook, handler, timer or task step. It is logged with its place, and the game runs on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, Where where = Where::current())
        : std::runtime_error(message), mWhere(where) {}

    const Where& Place() const { return mWhere; }

private:
    Where mWhere;
};

/// Logs the exception being handled. `where` stands in for exceptions that do not know their own place.
void LogCurrentException(Where where = Where::current());

/// Runs `action`, logging any error instead of passing it on. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action, Where where = Where::current()) {
    try {
        action();
        return true;
    } catch (...) {
        LogCurrentException(where);
        return false;
    }
}

[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::ptrdiff_t size, Where where);

/// The element at `index` of a vector, array or string; an index outside it is an error.
template <class Sequence, class Index>
decltype(auto) At(Sequence& sequence, Index index, Where where = Where::current()) {
    const auto position = static_cast<std::ptrdiff_t>(index);
    if (position < 0 || position >= std::ssize(sequence)) ThrowBadIndex(position, std::ssize(sequence), where);
    return sequence[static_cast<std::size_t>(position)];
}

}  // namespace lune
