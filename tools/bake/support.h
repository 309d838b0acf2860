#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace lune::bake {

using Path = std::filesystem::path;

/// A mistake in the sources, or a file that cannot be read or written.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `work`, and puts `place` in front of the message of any error that it raises.
template <class Work>
auto Blaming(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Fault("{}: {}", place, error.what());
    }
}

std::string ReadFile(const Path& path);

/// Creates the folders on the way. Another process sees either the whole file or none of it.
void WriteFile(const Path& path, std::string_view bytes);

/// A digest of `bytes` in hexadecimal, fit for a file name.
std::string Digest(std::string_view bytes);

/// The trimmed, non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Raises a fault unless all of `text` is a number.
double ToNumber(std::string_view text);
bool IsNumber(std::string_view text);

/// Calls `work` for 0 to `count` - 1 on all cores. The first error stops the rest and is raised to the caller.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace lune::bake
