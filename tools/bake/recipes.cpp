/*
 * Translates pictures and source files into orders on an OutputTree. A picture with an atlas goes
 * to OrderAtlases, one with a file to OrderSettingsPictures, and one with neither to
 * OrderTextures. Drawing, encoding and enciphering wait in makers until the tree is committed,
 * whereas indexes and plain copies are handed over as finished bytes. Each fingerprint has to
 * cover whatever its maker's result depends on, or a stale file would be kept.
 */
#include "recipes.h"

#include <bit>

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nlohmann/json.hpp>

#include "engine/render/baked_picture.h"

namespace lune::bake {
namespace {

using Json = nlohmann::ordered_json;

/// The desktop needs this texture as a PNG file too.
constexpr std::string_view kIconName = "AppIcon";
/// High enough that edges of text and outlines show no rings.
constexpr int kJpegQuality = 92;

struct CopyRule {
    const char* from;
    const char* extension;
    const char* to;
};
constexpr CopyRule kCopyRules[] = {
    {"templates", "", "Prefabs"},
    {"animations", "", "Animations"},
    {"audio", ".ogg", "Audios"},
};

/// Orders a picture in the game's own format. A sprite comes in its cell, with its edges repeated all around.
void OrderPicture(const std::string& path, const Picture& picture, Painter& painter, OutputTree& output) {
    const bool isSprite = !picture.atlas.empty();
    const auto encode = [&picture, &painter, isSprite] {
        const Image drawn = Image::FromPng(painter.Png(picture));
        const int margin = isSprite ? baked_picture::kSpriteMargin : 0;
        const auto side = [&](int pixels) { return isSprite ? baked_picture::CellSide(pixels) : pixels; };
        lune::Image cell{side(drawn.Width()), side(drawn.Height()), {}};
        for (int y = 0; y < cell.height; ++y) {
            // The cell starts with the drawing's last row, and clamping repeats the edge rows in
            // the margin. With a height of 10 and a margin of 2, y from 0 to 2 reads row 9, and y
            // from 11 on reads row 0.
            const int row = drawn.Height() - 1 - std::clamp(y - margin, 0, drawn.Height() - 1);
            for (int x = 0; x < cell.width; ++x) {
                // The pixels are appended, so the loops must run row by row. The cast checks sizes
                // but not the order of the channels, which has to agree in both types.
                cell.pixels.push_back(std::bit_cast<Rgba>(drawn.At(std::clamp(x - margin, 0, drawn.Width() - 1), row)));
            }
        }
        return baked_picture::Encode(cell);
    };
    // One fingerprint may serve both a sprite and a texture, whose bytes differ by the margin,
    // hence the two endings. The name is also the ledger's fingerprint, so whatever alters the
    // result of `encode` has to show in it.
    const std::string cacheName = picture.fingerprint + (isSprite ? ".sprite" : ".texture");
    output.Add(path + baked_picture::kExtension, cacheName,
               [=, &painter] { return painter.Cached(cacheName, encode); });
}

/// DES in CBC mode with PKCS#7 padding; the key is also the initialisation vector.
std::string Encipher(std::string text, const std::string& key) {
    // Between 1 and 8 bytes are added, each holding their number: 13 bytes gain three 3s, and 16
    // bytes gain eight 8s. Since there is always padding, a reader can tell from the last byte how
    // much to drop.
    const size_t padding = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
    text.append(padding, static_cast<char>(padding));
    // A copy, because cbc_encrypt overwrites the initialisation vector as it goes. The key must be
    // DES_KEY_SIZE bytes long, which OrderConfiguration checks.
    std::vector<uint8_t> chain(key.begin(), key.end());
    des_ctx context;
    des_set_key(&context, chain.data());
    // Nettle's CBC expects a cipher that takes its context as a void pointer; a lambda without
    // captures converts to one.
    const auto encrypt = [](const void* des, size_t length, uint8_t* to, const uint8_t* from) {
        des_encrypt(static_cast<const des_ctx*>(des), length, to, from);
    };
    auto* bytes = reinterpret_cast<uint8_t*>(text.data());
    cbc_encrypt(&context, encrypt, DES_BLOCK_SIZE, chain.data(), text.size(), bytes, bytes);
    return text;
}

// An empty array passes. Parse errors, too, are raised with the path in front.
Json ReadRows(const Path& path) {
    return Blaming(path.string(), [&] {
        Json rows = Json::parse(ReadFile(path));
        if (!rows.is_array() || !std::ranges::all_of(rows, &Json::is_object)) {
            throw Fault("must be an array of rows, each an object");
        }
        return rows;
    });
}

}  // namespace

void OrderAtlases(const std::vector<Picture>& pictures, Painter& painter, OutputTree& output) {
    std::map<std::string, Json> indexes;
    for (const Picture& picture : pictures) {
        if (picture.atlas.empty()) continue;
        // The JSON library makes an object of a list whose elements are all pairs that begin with
        // a string, and an array of other lists, such as the two pixel sizes. Members keep the
        // order of `pictures`, so reordering those changes the index's bytes.
        indexes[picture.atlas]["sprites"][picture.name] = {
            {"pixels", {picture.pixelWidth, picture.pixelHeight}}, {"size", picture.size}, {"border", picture.border}};
        OrderPicture(fmt::format("Atlases/{}/{}", picture.atlas, picture.name), picture, painter, output);
    }
    for (const auto& [atlas, index] : indexes) output.Add(fmt::format("Atlases/{}.json", atlas), index.dump());
}

void OrderTextures(const std::vector<Picture>& pictures, Painter& painter, OutputTree& output) {
    Json index = Json::object();
    for (const Picture& picture : pictures) {
        if (!picture.atlas.empty() || !picture.file.empty()) continue;
        const std::string name = "Textures/" + picture.name;
        index[name]["size"] = picture.size;
        OrderPicture(name, picture, painter, output);
        // `picture` refers to the element of `pictures`, not to a copy local to the loop, so the
        // maker may still use it later.
        if (picture.name == kIconName)
            output.Add(name + ".png", picture.fingerprint, [&] { return painter.Png(picture); });
    }
    if (!index.empty()) output.Add("Textures/index.json", index.dump());
}

void OrderSettingsPictures(const std::vector<Picture>& pictures, Painter& painter, OutputTree& output) {
    for (const Picture& picture : pictures) {
        if (picture.file.empty()) continue;
        // The quality is part of the fingerprint, so changing it makes the files again from the
        // cached PNGs.
        output.Add(picture.file, fmt::format("{} jpg {}", picture.fingerprint, kJpegQuality),
                   [&] { return ToJpeg(Image::FromPng(painter.Png(picture)), kJpegQuality); });
    }
}

void OrderConfiguration(const SourceTree& sources, const std::string& key, OutputTree& output) {
    std::map<std::string, std::vector<Path>> listsByFile;
    for (const SourceFile& list : sources.List("config", ".json")) {
        // The first folder names the output: config/Shop/a.json goes into Shop.bytes. A list
        // directly in config has no such folder and is refused.
        if (!list.relative.has_parent_path()) throw Fault("{}: belongs in the folder of a file", list.path.string());
        listsByFile[list.relative.begin()->string()].push_back(list.path);
    }
    // Without any lists the key is not looked at, so such a bake can do without one.
    if (!listsByFile.empty() && key.size() != DES_KEY_SIZE) throw Fault("--key must be {} bytes long", DES_KEY_SIZE);

    for (const auto& [file, lists] : listsByFile) {
        std::string inputs = key;
        // A new key, a renamed list or a changed row each alter the fingerprint. List returns
        // sorted files, so the order is the same on each run.
        for (const Path& list : lists) inputs += list.filename().string() + Digest(ReadFile(list));
        // The paths are copied because `listsByFile` is gone by the time the maker runs.
        output.Add(fmt::format("Settings/Data/{}.bytes", file), Digest(inputs), [paths = lists, key] {
            Json document;
            for (const Path& path : paths) document[path.stem().string()] = ReadRows(path);
            return Encipher(document.dump(), key);
        });
    }
}

void OrderCopies(const SourceTree& sources, OutputTree& output) {
    for (const CopyRule& rule : kCopyRules) {
        for (const SourceFile& file : sources.List(rule.from, rule.extension)) {
            output.Add((rule.to / file.relative).string(), ReadFile(file.path));
        }
    }
}

}  // namespace lune::bake
