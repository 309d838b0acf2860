/*
 * Holds the helpers that the bake rests on: whole-file reading and writing, digests, text
 * splitting, number parsing and a parallel loop. Problems with files or numbers are raised as
 * Fault, and ParallelFor carries an error from any thread back to its caller.
 */
#include "support.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <fstream>
#include <optional>
#include <thread>

#include <nettle/sha1.h>
#include <unistd.h>

namespace lune::bake {
namespace {

// The number must use up the whole text: "12px" stops at the p and gives nothing, as do a leading
// blank or plus sign. The locale plays no part.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Fault("{}: cannot be read", path.string());
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw Fault("{}: cannot be read", path.string());
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft lies in the target's own folder, so the rename stays within one file system and
    // replaces the target in one step. The thread id keeps threads that write the same path at
    // once from sharing a draft.
    const Path draft = fmt::format("{}.{}.part", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so the single check below covers opening, writing and flushing.
    file.close();
    if (!file) throw Fault("{}: cannot be written", path.string());
    std::filesystem::rename(draft, path);
}

std::string Digest(std::string_view bytes) {
    sha1_ctx context;
    sha1_init(&context);
    sha1_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    std::array<uint8_t, SHA1_DIGEST_SIZE> digest{};
    sha1_digest(&context, digest.size(), digest.data());
    // The format applies to each byte, which turns the 20 bytes into 40 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // The last piece ends at the end of the text. Splitting "a\t\tb" at tabs meets an empty
        // piece in the middle and yields just "a" and "b".
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const size_t first = piece.find_first_not_of(kBlanks); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1));
        }
        start = end + 1;
    }
    return pieces;
}

double ToNumber(std::string_view text) {
    if (const auto number = ParseNumber(text)) return *number;
    throw Fault("\"{}\" is not a number", text);
}

bool IsNumber(std::string_view text) {
    return ParseNumber(text).has_value();
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr firstError;
    const auto drain = [&] {
        try {
            // The shared counter gives each index to one thread. After a failure the others finish
            // the item in hand and take no more.
            for (size_t index = next++; index < count && !failed; index = next++) work(index);
        } catch (...) {
            // Only the first thread to fail gets false back, so `firstError` is written once.
            if (!failed.exchange(true)) firstError = std::current_exception();
        }
    };
    {
        // The jthreads join at the end of this block, so `firstError` is read only after all of
        // them have stopped.
        std::vector<std::jthread> helpers;
        // The caller works too: 3 items on 8 cores start 2 helpers. Should the number of cores be
        // unknown, it is 0 and the caller does everything.
        const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
        while (helpers.size() + 1 < threads) helpers.emplace_back(drain);
        drain();
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace lune::bake
