/*
 * Turns the text of a texture or material field into a shared asset: empty text gives null, and a
 * path for which Load returns nothing raises an error that names it.
 */
#include "engine/render/field_codecs.h"

#include <fmt/core.h>

namespace lune {
namespace {

template <class Asset>
std::shared_ptr<Asset> LoadNamed(std::string_view path) {
    if (path.empty()) return nullptr;
    std::shared_ptr<Asset> asset = Asset::Load(path);
    if (!asset) throw Error(fmt::format("There is no \"{}\"", path));
    return asset;
}

}  // namespace

TexturePtr FieldCodec<TexturePtr>::Parse(std::string_view text, Node& /*node*/) {
    return LoadNamed<Texture>(text);
}

MaterialPtr FieldCodec<MaterialPtr>::Parse(std::string_view text, Node& /*node*/) {
    return LoadNamed<Material>(text);
}

}  // namespace lune
