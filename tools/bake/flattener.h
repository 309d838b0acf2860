#pragma once

#include <string>

#include <pugixml.hpp>

namespace lune::bake {

class ArtLibrary;

/// A standard SVG document of `picture` and of just those elements that it refers to, so that its text changes only
/// when its look may. An emoji is left as an image with the address "emoji:" and its characters.
std::string Flatten(pugi::xml_node picture, const ArtLibrary& library);

}  // namespace lune::bake
