#include "image.h"

#include <nettle/base64.h>
#include <png.h>

#include "support.h"

namespace lune::bake {

Image::Image(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width * height)) {}

Image Image::FromPng(std::string_view png) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&header, png.data(), png.size())) {
        header.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(header.width), static_cast<int>(header.height));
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
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, mPixels.data(), 0, nullptr)) {
        throw Fault("cannot encode a picture: {}", header.message);
    }
    png.resize(size);
    return png;
}

std::string DataAddress(std::string_view png) {
    std::string encoded(BASE64_ENCODE_RAW_LENGTH(png.size()), '\0');
    base64_encode_raw(encoded.data(), png.size(), reinterpret_cast<const uint8_t*>(png.data()));
    return "data:image/png;base64," + encoded;
}

}  // namespace lune::bake
