#pragma once

#include <string>

#include "engine/render/image.h"

namespace lune {

/// Decodes a picture that is none of our assets: PNG or JPEG, whatever its name says. Any other file is an error.
Image LoadPictureFile(const std::string& file);

}  // namespace lune
