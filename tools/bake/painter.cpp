/*
 * Draws SVG documents with librsvg and cairo and keeps the resulting PNG bytes in a folder, under
 * names taken from the pictures' fingerprints. Prepare calls Png in parallel for what the folder
 * lacks, and Png goes through Cached, which runs EmbedEmoji and DrawSvg only on a miss. A later
 * Png for the same picture then just reads the file. The threads share the cache folder and the
 * emoji font.
 */
#include "painter.h"

#include <algorithm>

#include <librsvg/rsvg.h>

namespace lune::bake {
namespace {

// A unique_ptr does not call its deleter on null, so a result can be wrapped first and checked
// afterwards.
template <class Object, class Release>
auto Own(Object* object, Release release) {
    return std::unique_ptr<Object, Release>(object, release);
}

[[noreturn]] void Raise(GError* error) {
    const auto owned = Own(error, g_error_free);
    // The message is copied into the Fault before `owned` frees the error. A null `error` gets the
    // general text.
    throw Fault("{}", owned ? owned->message : "cannot be drawn");
}

// Cairo keeps a pixel as one native 32-bit number, alpha in the top byte, with the colours already
// multiplied by alpha. Half-opaque pure red is 0x80800000: red 128 at alpha 128, which stands for
// full red.
Pixel FromCairo(uint32_t argb) {
    const auto channel = [&](int shift) { return static_cast<uint8_t>(argb >> shift); };
    return Unpremultiply({channel(16), channel(8), channel(0), channel(24)});
}

std::string PngName(const Picture& picture) {
    return picture.fingerprint + ".png";
}

}  // namespace

Image DrawSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    // The stream does not copy the text, so `svg` has to outlive it.
    const auto stream = Own(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), g_object_unref);
    const auto handle =
        Own(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
            g_object_unref);
    if (!handle) Raise(error);

    const auto surface = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const auto context = Own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Raise(error);
    // Cairo may hold back drawing until it is flushed, so this has to come before the pixels are
    // read directly.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // The stride is in bytes and a row may be padded, so rows are stepped by it and not by
    // `width`.
    const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = FromCairo(pixels[y * stride + x]);
    }
    return image;
}

Painter::Painter(Path cacheFolder, Path emojiFont)
    : mCacheFolder(std::move(cacheFolder)), mEmojiFont(std::move(emojiFont)) {}

void Painter::Prepare(const std::vector<Picture>& pictures) {
    std::vector<const Picture*> missing;
    for (const Picture& picture : pictures) {
        if (!exists(mCacheFolder / PngName(picture))) missing.push_back(&picture);
    }
    // The largest go first, so that no core is left alone with a backdrop at the end.
    std::ranges::sort(missing, std::greater(), [](const Picture* p) { return p->pixelWidth * p->pixelHeight; });
    ParallelFor(missing.size(), [&](size_t i) { Png(*missing[i]); });
}

std::string Painter::Png(const Picture& picture) {
    return Blaming(picture.source.string() + ": " + picture.name, [&] {
        return Cached(PngName(picture), [&] {
            return DrawSvg(EmbedEmoji(picture.svg), picture.pixelWidth, picture.pixelHeight).ToPng();
        });
    });
}

// A hit never calls `make`, so `name` has to change whenever the result of `make` would. There is
// no lock: two callers that miss together both make the file, and the later rename replaces the
// earlier.
std::string Painter::Cached(const std::string& name, const std::function<std::string()>& make) const {
    const Path path = mCacheFolder / name;
    if (exists(path)) return ReadFile(path);
    std::string bytes = make();
    WriteFile(path, bytes);
    return bytes;
}

std::string Painter::EmbedEmoji(std::string svg) {
    constexpr std::string_view kOpening = "\"emoji:";
    for (size_t at = svg.find(kOpening); at != std::string::npos; at = svg.find(kOpening, at)) {
        const size_t start = at + kOpening.size();
        const size_t end = svg.find('"', start);
        // Only the text between the quotes is replaced. In `href="emoji:X"` the quote is at 5,
        // `start` is 12 and `end` 13, so the 7 characters from 6 on give way to the data address.
        svg.replace(at + 1, end - at - 1, DataAddress(mEmojiFont.Draw(svg.substr(start, end - start)).ToPng()));
    }
    return svg;
}

}  // namespace lune::bake
