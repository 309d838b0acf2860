/*
 * Tests the bake from source files to finished output: a test writes small sources into a
 * temporary folder, bakes them all and reads the results back as JSON, pixels or a decoded JPEG.
 * Each bake builds its objects anew over the same folders, so a second one in the same test shows
 * what is remade after a change. The formulas are tested apart from this, without files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include <jpeglib.h>
#include <nlohmann/json.hpp>

#include "bake/art_library.h"
#include "bake/formula.h"
#include "bake/recipes.h"
#include "engine/render/baked_picture.h"

namespace lune::bake {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Source, cache and output lie side by side in one folder, which is removed after each test so
// that the next one starts from nothing.
class BakeTest : public testing::Test {
protected:
    ~BakeTest() override { remove_all(mFolder); }

    void Write(const char* path, std::string_view text) const { WriteFile(mFolder / "source" / path, text); }
    std::string Baked(const std::string& path) const { return ReadFile(mFolder / "baked" / path); }

    /// Returns how many files were made.
    size_t Bake() const {
        const SourceTree sources({mFolder / "source"});
        const std::vector<Picture> pictures = ArtLibrary(sources).MakePictures();
        Painter painter(mFolder / "cache", LETTERLUNE_EMOJI_FONT);
        OutputTree output(mFolder / "baked");
        OrderAtlases(pictures, painter, output);
        OrderTextures(pictures, painter, output);
        OrderSettingsPictures(pictures, painter, output);
        OrderConfiguration(sources, "moonfork", output);
        OrderCopies(sources, output);
        return output.Commit();
    }

    json SpriteEntry(const char* name) const { return json::parse(Baked("Atlases/toys.json"))["sprites"][name]; }

    /// As "rrggbbaa", at a pixel counted from the picture's bottom left corner.
    std::string ColourAt(const std::string& path, int x, int y) const {
        baked_picture::Reader reader(mFolder / "baked" / path);
        std::vector<Rgba> band;
        // Bands can only be read in order, from the bottom up, so those below the wanted row are
        // read and dropped. Were a band 16 rows high, y = 40 would skip two and look at row 8 of
        // the third.
        for (; y >= baked_picture::kBandRows; y -= baked_picture::kBandRows) reader.ReadBand(band);
        const Rgba p = reader.ReadBand(band)[y * reader.Width() + x];
        return fmt::format("{:02x}{:02x}{:02x}{:02x}", p.r, p.g, p.b, p.a);
    }

    /// The same, counted from a sprite's top left corner.
    std::string ColourOf(const char* name, int x, int y) const {
        // The height is in pixels, not in the drawing's units. It turns y around, as rows are
        // stored from the bottom: in a sprite 16 pixels high, y = 14 is row 1 above the margin.
        // Small negative coordinates reach into the margin.
        const int height = SpriteEntry(name)["pixels"][1];
        constexpr int kMargin = baked_picture::kSpriteMargin;
        return ColourAt(fmt::format("Atlases/toys/{}.pic", name), kMargin + x, kMargin + height - 1 - y);
    }

    struct Jpeg {
        int width = 0;
        int height = 0;
        int components = 0;
        std::vector<uint8_t> pixels;  ///< Top row first.

        std::array<int, 3> At(int x, int y) const {
            const auto* pixel = &pixels[static_cast<size_t>((y * width + x) * components)];
            return {pixel[0], pixel[1], pixel[2]};
        }
    };
    Jpeg BakedJpeg(const std::string& path) const {
        const std::string bytes = Baked(path);
        jpeg_decompress_struct reader{};
        jpeg_error_mgr faults{};
        reader.err = jpeg_std_error(&faults);
        jpeg_create_decompress(&reader);
        jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&reader, TRUE);
        jpeg_start_decompress(&reader);
        // The output sizes are set by jpeg_start_decompress, so they cannot be read earlier.
        Jpeg jpeg{static_cast<int>(reader.output_width),
                  static_cast<int>(reader.output_height),
                  reader.output_components,
                  {}};
        jpeg.pixels.resize(static_cast<size_t>(jpeg.width * jpeg.height * jpeg.components));
        for (int y = 0; y < jpeg.height; ++y) {
            JSAMPROW row = &jpeg.pixels[static_cast<size_t>(y * jpeg.width * jpeg.components)];
            jpeg_read_scanlines(&reader, &row, 1);
        }
        jpeg_finish_decompress(&reader);
        jpeg_destroy_decompress(&reader);
        return jpeg;
    }

    // The process id keeps test runs that go on side by side out of each other's files.
    const Path mFolder = Path(testing::TempDir()) / fmt::format("letterlune-bake-{}", getpid());
};

TEST(Formula, WorksOutValues) {
    Variables variables;
    variables.Set("w", "10");
    variables.Set("name", "Moon");
    // With w = 10, multiplication binds first in 2 + 30, and 10 - 3 - 2 is 5 because subtraction
    // groups from the left. cos takes degrees, and its tiny rounding error must not show in the
    // text. Halfway from 0 to ff is 127.5, which is written as 80.
    const std::pair<const char*, const char*> cases[] = {
        {"${2+w*3}", "32"},
        {"${(2 + w) / -8}", "-1.5"},
        {"${w-3-2} ${w%4}", "5 2"},
        {"a_${lower(name)}", "a_moon"},
        {"${max(w, 3)*cos(90)}", "0"},
        {"${mix(#000,#ff0080,.5)}", "#800040"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Substitute(text, variables), expected) << text;
    for (const char* text : {"${h}", "${name+1}", "${w/0}", "${(w}", "${w w}", "${w", "${}", "${light(w,1)}"}) {
        EXPECT_THROW(Substitute(text, variables), Fault) << text;
    }
}

TEST_F(BakeTest, VariantsKeepTheirOwnDefinitionsAndCanBeReused) {
    // The shared block names a width and a paint that it does not define. Both must come from the
    // picture that uses it, so red and blue each get their own gradient although the id is the
    // same.
    Write(
        "art/shared/tags.svg",
        R"svg(<svg><define tag="block" h="8"><rect width="${w}" height="${h}" fill="url(#paint)"/></define></svg>)svg");
    // The lists advance together: red goes with 10 and the first colour, blue with 20 and the
    // second.
    Write("art/sprites/toys/blocks.svg", R"svg(<svg data-density="2">
        <each name="red blue" w="10 20" c="#ff0000 #0000ff80">
          <svg id="${name}" width="${w}" height="8" data-border="3 1">
            <linearGradient id="paint"><stop stop-color="${c}"/></linearGradient><block/>
          </svg>
        </each></svg>)svg");
    // Red is enlarged around (10, 8); at its own 10 by 8 it would end at x = 15 and miss the probe
    // at (18, 14). Blue keeps its size and fills x 20 to 40 and y 0 to 8, so (30, 4) hits it and
    // (30, 12) is empty.
    Write("art/sprites/toys/more/pair.svg", R"svg(<svg width="40" height="16" data-density="1">
        <use href="#red" cx="10" cy="8" size="20"/><use href="#blue" x="20"/></svg>)svg");
    Write("art/sprites/toys/ball.svg",
          R"(<svg width="20" height="20"><emoji char="🔴" x="10" y="10" size="20"/></svg>)");
    Bake();

    EXPECT_EQ(SpriteEntry("blue")["size"], json({20, 8}));
    // Density 2 makes 40 pixels of 20 units, while the size above stays in units.
    EXPECT_EQ(SpriteEntry("blue")["pixels"][0], 40);
    EXPECT_EQ(SpriteEntry("blue")["border"], json({3, 1, 3, 1}));
    // The colour is full blue at alpha 80, so its blue of ff is stored as 80 too.
    EXPECT_EQ(ColourOf("blue", 5, 5), "00008080") << "alpha is premultiplied";
    EXPECT_EQ(ColourOf("red", -3, -3), "ff0000ff") << "edges are extruded";
    EXPECT_EQ(ColourOf("pair", 18, 14), "ff0000ff");
    EXPECT_EQ(ColourOf("pair", 30, 4), "00008080");
    EXPECT_EQ(ColourOf("pair", 30, 12), "00000000");
    // The pattern leaves room for the font's own shade: red from e0 up, green and blue from 20 to
    // 5f, fully opaque.
    EXPECT_THAT(ColourOf("ball", 15, 18), testing::MatchesRegex("[ef].[2-5].[2-5].ff")) << "emoji are in colour";
}

TEST_F(BakeTest, RemakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("art/shared/palette.svg", R"(<svg><let sky="#123456"/></svg>)");
    Write("art/textures/Far/Sky.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="${sky}"/></svg>)");
    Write("art/textures/Sea.svg", R"(<svg width="4" height="4"/>)");
    Write("templates/UI/Old.xml", "<Node/>");
    EXPECT_EQ(Bake(), 4U);
    EXPECT_EQ(Bake(), 0U);

    Write("art/shared/palette.svg", R"(<svg><let sky="#654321"/></svg>)");
    remove(mFolder / "source/templates/UI/Old.xml");
    // Only the sky uses the palette's colour, so the sea is not made again, and the removed
    // template does not add to the count.
    EXPECT_EQ(Bake(), 1U);
    EXPECT_EQ(ColourAt("Textures/Far/Sky.pic", 1, 1), "654321ff");
    EXPECT_FALSE(exists(mFolder / "baked/Prefabs/UI/Old.xml"));
}

TEST_F(BakeTest, PicturesOfTheSettingsAreOpaqueJpegFilesAndNoTextures) {
    Write("art/shared/palette.svg", R"(<svg><let sea="#3060c0"/></svg>)");
    Write("art/settings/Data/card.svg",
          R"(<svg width="40" height="20" data-density="2"><rect width="20" height="20" fill="${sea}"/></svg>)");
    Bake();
    const Jpeg card = BakedJpeg("Settings/Data/card.jpg");
    // The card is 40 by 20 units at density 2. Its rectangle covers the left 40 pixels, so x = 10
    // below lies in it and x = 70 lies beside it.
    EXPECT_EQ(card.width, 80);
    EXPECT_EQ(card.height, 40);
    ASSERT_EQ(card.components, 3);
    const auto near = [](std::array<int, 3> colour, std::array<int, 3> expected) {
        for (size_t i = 0; i < colour.size(); ++i) {
            // JPEG is lossy, so a channel may be off by a few steps.
            if (std::abs(colour[i] - expected[i]) > 6) return false;
        }
        return true;
    };
    EXPECT_TRUE(near(card.At(10, 20), {0x30, 0x60, 0xc0}));
    EXPECT_TRUE(near(card.At(70, 20), {0, 0, 0})) << "what is transparent turns black";
    EXPECT_FALSE(exists(mFolder / "baked/Textures/index.json")) << "it is no texture";
}

TEST_F(BakeTest, EnciphersTheListsOfAFileAsOneObject) {
    Write("config/Game/ACfg.json", R"([ {"Id": 1} ])");
    Write("config/Game/BCfg.json", "[]");
    Bake();
    // {"ACfg":[{"Id":1}],"BCfg":[]} through `openssl enc -des-cbc`.
    EXPECT_EQ(Digest(Baked("Settings/Data/Game.bytes")), "b35b2bdb697b29c9140ccb13b7e666837008b25d");
}

TEST_F(BakeTest, FaultsNameTheFile) {
    constexpr const char* kArt = "art/sprites/toys/bad.svg";
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {kArt, "<svg>\n<g>\n</svg>", "bad.svg:3"},
        {kArt, R"(<svg width="4" height="4"><use href="#none"/></svg>)", R"(bad.svg: bad: nothing is called "#none")"},
        {kArt, R"(<svg width="4" height="4"><cirlce/></svg>)", "bad.svg: bad: <cirlce>"},
        {kArt, R"(<svg width="4" height="4"><use href="#bad"/></svg>)", "refers to itself"},
        {kArt, R"(<svg><define tag="loop"><loop/></define><loop/></svg>)", "bad.svg: <loop> uses itself"},
        {kArt, R"(<svg><each a="1 2" b="1"/></svg>)", "bad.svg: <each>"},
        {kArt, R"(<svg><each n="1 2"><svg id="twin" width="4" height="4"/></each></svg>)", "already drawn"},
        {"art/settings/Bad.svg", R"(<svg><svg id="a" width="4" height="4"/></svg>)", "Bad.svg: a picture of the"},
        {"config/Game/Bad.json", "{}", "Bad.json: must be an array"},
    };
    for (const auto& [path, text, message] : cases) {
        Write(path, text);
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<Fault>(HasSubstr(message)));
        // The faulty file has to go, or it could make the next case fail for the wrong reason.
        remove(mFolder / "source" / path);
    }
}

}  // namespace
}  // namespace lune::bake
