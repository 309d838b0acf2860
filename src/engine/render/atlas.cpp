#include "engine/render/atlas.h"

#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/render/baked_picture.h"

namespace lune {

const Atlas* Atlas::Find(std::string_view name) {
    const auto found = All().find(name);
    return found != All().end() ? &found->second : nullptr;
}

const SpriteFrame* Atlas::FindSprite(std::string_view sprite, std::string_view atlas) {
    if (!atlas.empty()) {
        const Atlas* named = Find(atlas);
        return named ? named->Frame(sprite) : nullptr;
    }
    for (const auto& [name, candidate] : All()) {
        if (const SpriteFrame* frame = candidate.Frame(sprite)) return frame;
    }
    return nullptr;
}

void Atlas::AddSprite(const std::string& atlas, const std::string& sprite, SpriteFrame frame) {
    All()[atlas].mFrames[sprite] = std::move(frame);
}

const SpriteFrame* Atlas::Frame(std::string_view sprite) const {
    const auto found = mFrames.find(sprite);
    return found != mFrames.end() ? &found->second : nullptr;
}

void Atlas::Unload() const {
    for (const auto& [name, frame] : mFrames) frame.texture->Unload();
}

Atlas::Library& Atlas::All() {
    static Library library = [] {
        Library baked;
        for (const std::string& file : Assets::List("Atlases", ".json")) {
            baked[std::filesystem::path(file).stem().string()] = Read(file);
        }
        return baked;
    }();
    return library;
}

Atlas Atlas::Read(const std::string& file) try {
    const nlohmann::json index = nlohmann::json::parse(Assets::Read(file).value_or(""));
    const auto toVec2 = [](const nlohmann::json& pair) {
        return Vec2(pair.at(0).get<float>(), pair.at(1).get<float>());
    };

    const std::string folder = std::filesystem::path(Assets::PathOf(file)).replace_extension().string() + '/';
    Atlas atlas;
    for (const auto& [name, sprite] : index.at("sprites").items()) {
        const auto [width, height] = sprite.at("pixels").get<std::array<int, 2>>();
        const auto edges = sprite.value("border", std::array<float, 4>{});
        const Vec2 cell(baked_picture::CellSide(width), baked_picture::CellSide(height));
        const Vec2 corner(baked_picture::kSpriteMargin);
        atlas.mFrames[name] = {Texture::FromSpriteFile(name, folder + name + baked_picture::kExtension, cell),
                               Rect{corner / cell, (corner + Vec2(width, height)) / cell}, toVec2(sprite.at("size")),
                               Border{edges[0], edges[1], edges[2], edges[3]}};
    }
    return atlas;
} catch (const nlohmann::json::exception& fault) {
    throw Error(fmt::format("Broken atlas {}: {}", file, fault.what()));
}

}  // namespace lune
