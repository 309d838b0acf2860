/*
 * Picks the decoder by the file's first bytes, not its name: the JPEG signature leads to the JPEG
 * library, and anything else to the PNG loader, which raises the error for files that are neither.
 */
#include "engine/render/picture_file.h"

#include <fmt/core.h>

#include <csetjmp>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/scope_exit.h"
#include "engine/render/jpeg_faults.h"

namespace lune {
namespace {

constexpr std::string_view kJpegSignature = "\xFF\xD8";

/// Owns nothing, so that the jump skips no destructor.
bool ReadJpeg(jpeg_decompress_struct& reader, JpegFaults& faults, std::string_view bytes, Image& image) {
    reader.err = &faults;
    // Returns 0 when the landing is set, and a second time with 1 when the library reports a fault
    // in any call below.
    if (setjmp(faults.landing) != 0) return false;

    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader, TRUE);
    // Makes the library write four bytes a pixel in the order of Rgba, with alpha at 255, so rows
    // decode straight into the image.
    reader.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader);

    image.width = static_cast<int>(reader.output_width);
    image.height = static_cast<int>(reader.output_height);
    image.pixels.resize(std::size_t{reader.output_width} * reader.output_height);
    // The file begins with its top row, and an Image with its bottom one.
    for (std::size_t y = reader.output_height; y-- > 0;) {
        auto* row = reinterpret_cast<JSAMPLE*>(&image.pixels[y * reader.output_width]);
        jpeg_read_scanlines(&reader, &row, 1);
    }
    return true;
}

}  // namespace

Image LoadPictureFile(const std::string& file) {
    const std::string bytes = Files::Read(file).value_or("");
    if (!bytes.starts_with(kJpegSignature)) return Image::LoadPng(file);

    JpegFaults faults;
    jpeg_decompress_struct reader{};
    // Stands outside ReadJpeg so that it runs after a jump as well as after success. The reader
    // starts zeroed, which lets it be destroyed even if its creation failed.
    const ScopeExit release([&] { jpeg_destroy_decompress(&reader); });
    Image image;
    if (!ReadJpeg(reader, faults, bytes, image)) throw Error(fmt::format("The picture {} is damaged", file));
    return image;
}

}  // namespace lune
