#include "recipes.h"

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nlohmann/json.hpp>

#include "packer.h"

namespace lune::bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxPageSide = 2048;

/// Each sprite's edge is repeated this far, and its cell starts on a multiple of it, so that neighbours stay apart in
/// the first three mipmap levels.
constexpr int kMargin = 4;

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

int CellSide(int pixels) {
    return (pixels + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

void OrderPage(const std::string& name, const Page& page, const std::vector<const Picture*>& sprites, Painter& painter,
               OutputTree& output) {
    std::string layout = std::to_string(kMargin);
    for (const auto& [box, x, y] : page.placements) layout += fmt::format(" {} {} {}", sprites[box]->fingerprint, x, y);
    const std::string fingerprint = Digest(layout);
    const auto compose = [page, sprites, &painter] {
        Image image(page.extent.width, page.extent.height);
        for (const auto& [box, x, y] : page.placements) {
            image.Paste(Image::FromPng(painter.Png(*sprites[box])), x + kMargin, y + kMargin, kMargin);
        }
        return image;
    };
    output.Add(name, fingerprint, [fingerprint, compose, &painter] { return painter.Cached(fingerprint, compose); });
}

void OrderAtlas(const std::string& atlas, const std::vector<const Picture*>& sprites, Painter& painter,
                OutputTree& output) {
    std::vector<Extent> cells;
    for (const Picture* sprite : sprites)
        cells.push_back({CellSide(sprite->pixelWidth), CellSide(sprite->pixelHeight)});

    Json index;
    for (const Page& page : Pack(cells, kMaxPageSide)) {
        const size_t number = index["pages"].size();
        const std::string fileName = fmt::format("{}.{}.png", atlas, number);
        index["pages"].push_back(fileName);
        index["pageSizes"].push_back({page.extent.width, page.extent.height});
        for (const auto& [box, x, y] : page.placements) {
            const Picture& sprite = *sprites[box];
            index["sprites"][sprite.name] = {
                {"page", number},
                {"rect", {x + kMargin, y + kMargin, sprite.pixelWidth, sprite.pixelHeight}},
                {"size", sprite.size},
                {"border", sprite.border}};
        }
        OrderPage("Atlases/" + fileName, page, sprites, painter, output);
    }
    output.Add(fmt::format("Atlases/{}.json", atlas), index.dump());
}

/// DES in CBC mode with PKCS#7 padding; the key is also the initialisation vector.
std::string Encipher(std::string text, const std::string& key) {
    const size_t padding = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
    text.append(padding, static_cast<char>(padding));
    std::vector<uint8_t> chain(key.begin(), key.end());
    des_ctx context;
    des_set_key(&context, chain.data());
    const auto encrypt = [](const void* des, size_t length, uint8_t* to, const uint8_t* from) {
        des_encrypt(static_cast<const des_ctx*>(des), length, to, from);
    };
    auto* bytes = reinterpret_cast<uint8_t*>(text.data());
    cbc_encrypt(&context, encrypt, DES_BLOCK_SIZE, chain.data(), text.size(), bytes, bytes);
    return text;
}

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
    std::map<std::string, std::vector<const Picture*>> atlases;
    for (const Picture& picture : pictures) {
        if (!picture.atlas.empty()) atlases[picture.atlas].push_back(&picture);
    }
    for (const auto& [atlas, sprites] : atlases) OrderAtlas(atlas, sprites, painter, output);
}

void OrderTextures(const std::vector<Picture>& pictures, Painter& painter, OutputTree& output) {
    Json index = Json::object();
    for (const Picture& picture : pictures) {
        if (!picture.atlas.empty()) continue;
        const std::string name = "Textures/" + picture.name;
        index[name]["size"] = picture.size;
        output.Add(name + ".png", picture.fingerprint, [&] { return painter.Png(picture); });
    }
    output.Add("Textures/index.json", index.dump());
}

void OrderConfiguration(const SourceTree& sources, const std::string& key, OutputTree& output) {
    std::map<std::string, std::vector<Path>> listsByFile;
    for (const SourceFile& list : sources.List("config", ".json")) {
        if (!list.relative.has_parent_path()) throw Fault("{}: belongs in the folder of a file", list.path.string());
        listsByFile[list.relative.begin()->string()].push_back(list.path);
    }
    if (!listsByFile.empty() && key.size() != DES_KEY_SIZE) throw Fault("--key must be {} bytes long", DES_KEY_SIZE);

    for (const auto& [file, lists] : listsByFile) {
        std::string inputs = key;
        for (const Path& list : lists) inputs += list.filename().string() + Digest(ReadFile(list));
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
