/*
 * Converts pictures between raw RGBA pixels and encoded bytes: PNG both ways through libpng's
 * simplified interface, JPEG through libjpeg, and a PNG to a base64 address through nettle. A
 * failure reported by either picture library becomes a Fault. JPEG encoding is split in two
 * because of the error jump: WriteJpeg makes the calls that may jump, while ToJpeg owns the memory
 * and releases it either way.
 */
#include "image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <nettle/base64.h>
#include <png.h>

#include "engine/render/jpeg_faults.h"
#include "support.h"

namespace lune::bake {

Image::Image(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width * height)) {}

Image Image::FromPng(std::string_view png) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&header, png.data(), png.size())) {
        header.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(header.width), static_cast<int>(header.height));
        // The pixels are filled directly, because the four bytes of a Pixel have the order of
        // PNG_FORMAT_RGBA. A stride of 0 means rows without gaps, top first.
        if (png_image_finish_read(&header, nullptr, image.mPixels.data(), 0, nullptr)) return image;
    }
    throw Fault("a cached picture is damaged ({}); delete the cache folder", header.message);
}

std::string Image::ToPng() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(mWidth);
    header.height = static_cast<png_uint_32>(mHeight);
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound; the write sets `size` to the bytes really used, and the string is then cut
    // to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, mPixels.data(), 0, nullptr)) {
        throw Fault("cannot encode a picture: {}", header.message);
    }
    png.resize(size);
    return png;
}

namespace {

/// Owns nothing, so that the jump skips no destructor. `rows` holds the picture's RGB, top row first.
bool WriteJpeg(jpeg_compress_struct& writer, JpegFaults& faults, const std::vector<unsigned char>& rows, int width,
               int height, int quality, unsigned char** bytes, unsigned long* size) {
    writer.err = &faults;
    // An error in a call below jumps back to here, where setjmp then returns a value other than 0.
    if (setjmp(faults.landing) != 0) return false;

    jpeg_create_compress(&writer);
    // Given a null buffer, libjpeg allocates one with malloc, so ToJpeg has to release it with
    // free.
    jpeg_mem_dest(&writer, bytes, size);
    writer.image_width = static_cast<JDIMENSION>(width);
    writer.image_height = static_cast<JDIMENSION>(height);
    writer.input_components = 3;
    writer.in_color_space = JCS_RGB;
    // Resets quality and sampling, so it must come before both are chosen, yet after the input
    // colour space, which it reads.
    jpeg_set_defaults(&writer);
    jpeg_set_quality(&writer, quality, TRUE);
    for (int component = 0; component < writer.num_components; ++component) {
        // The default would halve the colour resolution in both directions.
        writer.comp_info[component].h_samp_factor = 1;
        writer.comp_info[component].v_samp_factor = 1;
    }
    jpeg_start_compress(&writer, TRUE);
    for (int y = 0; y < height; ++y) {
        auto* row = const_cast<JSAMPLE*>(&rows[static_cast<size_t>(y) * static_cast<size_t>(width) * 3]);
        jpeg_write_scanlines(&writer, &row, 1);
    }
    jpeg_finish_compress(&writer);
    return true;
}

}  // namespace

std::string ToJpeg(const Image& image, int quality) {
    std::vector<unsigned char> rows;
    rows.reserve(static_cast<size_t>(image.Width()) * static_cast<size_t>(image.Height()) * 3);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel& pixel = image.At(x, y);
            for (const uint8_t channel : {pixel.red, pixel.green, pixel.blue}) {
                // A channel of 200 at alpha 128 becomes 25600 / 255 = 100.
                rows.push_back(static_cast<unsigned char>(channel * pixel.alpha / 255));
            }
        }
    }
    JpegFaults faults;
    // Zeroed, so that jpeg_destroy_compress finds nothing to release if creation fails early.
    jpeg_compress_struct writer{};
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool written = WriteJpeg(writer, faults, rows, image.Width(), image.Height(), quality, &bytes, &size);
    jpeg_destroy_compress(&writer);
    std::string jpeg = written ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
    std::free(bytes);
    if (!written) throw Fault("cannot encode a picture as JPEG");
    return jpeg;
}

std::string DataAddress(std::string_view png) {
    // Four characters for each three bytes, rounded up: 10 bytes need 16.
    std::string encoded(BASE64_ENCODE_RAW_LENGTH(png.size()), '\0');
    base64_encode_raw(encoded.data(), png.size(), reinterpret_cast<const uint8_t*>(png.data()));
    return "data:image/png;base64," + encoded;
}

}  // namespace lune::bake
