/*
 * Draws small staged scenes through the OpenGL backend into an offscreen context and checks single
 * pixels of the result. StageUi sets up the widgets, FrameBuilder turns them into a frame, and the
 * backend captures it as an image. The tests cover blending, clipping, masks and text, when
 * textures and files are loaded or loaded again, and when work is saved by skipping equal frames
 * or keeping linked programs. Some make backends of their own, since a loaded picture or program
 * belongs to the backend that loaded it.
 */
#include "engine/render/gl_backend.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/files.h"
#include "engine/render/baked_picture.h"
#include "engine/render/gl/functions.h"
#include "engine/render/gl/textures.h"
#include "engine/render/offscreen_gl.h"
#include "engine/widgets/frame_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_widget.h"
#include "support/expected_error.h"
#include "support/temp_folder.h"
#include "support/ui_stage.h"

namespace lune {

// The plus signs turn the bytes into ints, which would otherwise be printed as characters.
void PrintTo(Rgba pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Allows for rounding by up to 2 in each colour channel, and does not look at alpha.
MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

// An OpenGL entry point is a plain function with no room for state, so the count and the driver's
// own function are kept here.
int gCompilations = 0;
PFNGLCOMPILESHADERPROC gCompile = nullptr;

void CountedCompile(GLuint shader) {
    ++gCompilations;
    gCompile(shader);
}

/// Hands out the driver's functions, but counts the shaders compiled.
void* CountingLoader(const char* name) {
    // Looking up glCompileShader also stores the real function, so that CountedCompile has
    // something to pass its calls on to.
    void* function = SDL_GL_GetProcAddress(name);
    if (std::string_view(name) != "glCompileShader") return function;
    gCompile = reinterpret_cast<PFNGLCOMPILESHADERPROC>(function);
    return reinterpret_cast<void*>(&CountedCompile);
}

class GlBackendTest : public testing::Test {
protected:
    /// One pixel to the UI unit.
    void Shoot() { mShot = mBackend.Capture(mBuilder.Build(768, 1364)); }
    // Takes a point measured from the middle of the 768 by 1364 picture, with y going up.
    Rgba At(int x, int y) const { return mShot.Pixel(384 + x, 682 + y); }

    // The context is declared before the backend, so it is there when the backend is made and
    // outlives it.
    OffscreenGl mContext;
    GlBackend mBackend{SDL_GL_GetProcAddress};
    FrameBuilder mBuilder;
    Image mShot;
};

TEST_F(GlBackendTest, BlendsClipsAndGrays) {
    StageUi(R"(<Panel name="Board">
        <TextureWidget name="Back" solid="true" size="400" color="#0000ff"/>
        <TextureWidget name="Veil" solid="true" size="50" at="-100 0" color="#ff0000" alpha="0.5"/>
        <TextureWidget name="Gray" solid="true" size="50" at="100 0" color="#ff0000"
                       shader="Unlit/Transparent ColoredGray"/>
        <Panel name="Outer" at="0 100" clip="100 40">
          <Panel name="Inner" clip="40 100" clipOffset="10 0"><TextureWidget name="Fill" solid="true" size="300"/></Panel>
        </Panel></Panel>)");
    Shoot();
    EXPECT_EQ(At(300, 0), kBlack);
    // Half of red over blue gives about 128, 0, 127.
    EXPECT_THAT(At(-100, 0), IsAbout(128, 0, 127));
    // Red counts for 0.299 of the brightness, and 0.299 * 255 is about 76.
    EXPECT_THAT(At(100, 0), IsAbout(76, 76, 76));
    // The outer clip covers x from -50 to 50 and y from 80 to 120, the inner one x from -10 to 30
    // and y from 50 to 150. Only their overlap, -10 to 30 by 80 to 120, shows the fill, and the
    // far edges are left out: 29, 119 is in, while 0, 120 is not.
    EXPECT_EQ(At(-10, 80), kWhite);
    EXPECT_EQ(At(29, 119), kWhite);
    EXPECT_EQ(At(-11, 100), kBlue);
    EXPECT_EQ(At(0, 120), kBlue);
}

TEST_F(GlBackendTest, MasksCutTheirHolesInLocalSpace) {
    const auto mask = StageUi(R"(<Panel name="Board">
        <TextureWidget name="Mask" solid="true" size="300" at="100 0" scale="2" material="Materials/RectangleMask"/>
        </Panel>)")
                          ->Require<TextureWidget>("Board/Mask");
    Shoot();
    EXPECT_EQ(At(100, 0), kWhite) << "the resting range is no hole";

    // The last two numbers scale the local position and the first two shift it, and the hole is
    // where both results lie within 1 of zero. That is x from -40 to 40 and y from 40 to 60
    // locally; doubled and moved by 100, it is 20 to 180 by 80 to 120 in the picture.
    mask->GetMaterial()->SetVector("_ClipRange1", {0, -50.0f / 10, 1.0f / 40, 1.0f / 10});
    Shoot();
    EXPECT_EQ(At(179, 119), kBlack);
    EXPECT_EQ(At(100, 160), kWhite);

    mask->SetMaterial(Material::Load("Materials/CycleMask"));
    // The local centre -50 lands at 0 in the picture and the radius 30 becomes 60. The point 58, 0
    // is inside, and 58, 58 is about 82 away, so the hole is round and not square.
    mask->GetMaterial()->SetVector("_Center", {-50, 0, 0, 0});
    mask->GetMaterial()->SetFloat("_Radius", 30);
    Shoot();
    EXPECT_EQ(At(58, 0), kBlack);
    EXPECT_EQ(At(58, 58), kWhite);
    EXPECT_THROW(mask->GetMaterial()->SetFloat("_ClipRange0", 1), Error);
}

TEST_F(GlBackendTest, WrittenPixelsShowAfterApplyWithRowZeroAtTheBottom) {
    const TexturePtr texture = Texture::Create(100, 300);
    texture->Fill(kRed);
    texture->Apply();
    StageUi(R"(<Panel name="Board"><TextureWidget/></Panel>)")->Require<TextureWidget>("Board")->SetTexture(texture);
    // This first picture loads the texture, so the writes below become updates to something
    // already resident.
    Shoot();

    // Fill cuts its rectangle to the texture, which leaves 0 to 10 both ways, whereas SetPixel
    // throws for a point outside.
    texture->Fill({-5, -5, 15, 15}, kBlue);
    texture->Apply();
    texture->SetPixel(99, 299, {255, 0, 0, 0});
    texture->Apply();
    // Each Apply adds its own region, so two distant writes do not grow into one rectangle that
    // spans nearly the whole texture.
    EXPECT_THAT(texture->GetResidence()->stale,
                testing::ElementsAre(PixelRect{0, 0, 10, 10}, PixelRect{99, 299, 1, 1}));
    EXPECT_THROW(texture->SetPixel(100, 0, kRed), Error);

    for (const char* when : {"updated", "loaded again"}) {
        Shoot();
        EXPECT_EQ(At(-50, -150), kBlue) << when;
        EXPECT_EQ(At(0, 0), kRed) << when;
        EXPECT_EQ(At(49, 149), kBlack) << when;
        // The first round draws the two small updates. After the unload, the second has to load
        // the texture whole and must still show them.
        texture->Unload();
    }
}

TEST_F(GlBackendTest, PicturesDecodedAheadDrawAsThoseDecodedWhenDrawn) {
    StageUi(R"(<Panel name="Board"><TextureWidget texture="Textures/Meadow" size="700 900"/>
        <Panel name="Rabbit" at="-200 100"><Sprite sprite="logo_rabbit"/></Panel><Panel name="Table" at="100 -300"><Sprite sprite="picnic_table"/></Panel>
        </Panel>)");
    // A backend of its own for each, since each must load the pictures afresh.
    std::optional<GlBackend> backend(std::in_place, SDL_GL_GetProcAddress);
    const Image whenDrawn = backend->Capture(mBuilder.Build(768, 1364));
    // The first backend is gone before Prepare runs, so nothing that it loaded can serve the
    // second picture.
    backend.reset();
    GlTextures::Prepare(mBuilder.Build(768, 1364));
    backend.emplace(SDL_GL_GetProcAddress);
    mShot = backend->Capture(mBuilder.Build(768, 1364));
    // Without these two checks, a pair of equally empty pictures would pass the comparison.
    EXPECT_NE(At(-200, 100), kBlack);
    EXPECT_NE(At(100, -300), kBlack);
    EXPECT_TRUE(mShot.pixels == whenDrawn.pixels);
}

TEST_F(GlBackendTest, SpritesDecodedAheadNeedTheirFilesNoMore) {
    // The process id keeps test runs that share the temporary folder from using the same file.
    const std::string file = testing::TempDir() + "letterlune-" + std::to_string(getpid()) + ".pic";
    std::ofstream(file, std::ios::binary) << baked_picture::Encode({64, 64, std::vector<Rgba>(64 * 64, kRed)});
    StageUi(R"(<Panel name="Board"><TextureWidget size="200"/></Panel>)")
        ->Require<TextureWidget>("Board")
        ->SetTexture(Texture::FromSpriteFile("Red", file, {64, 64}));
    GlTextures::Prepare(mBuilder.Build(768, 1364));
    // The file is removed between Prepare and the first drawing, so the red can come only from
    // what was decoded ahead.
    std::remove(file.c_str());
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(GlBackendTest, ASparsePictureShowsWhatIsWrittenBeforeAndAfterItIsLoaded) {
    const TexturePtr texture = Texture::CreateSparse(100, 300);
    texture->Fill({0, 0, 100, 100}, kRed);
    texture->Apply();
    // Only the part written so far counts as shown, not the full height of 300.
    EXPECT_EQ(texture->Shown(), (PixelRect{0, 0, 100, 100}));
    StageUi(R"(<Panel name="Board"><TextureWidget/></Panel>)")->Require<TextureWidget>("Board")->SetTexture(texture);
    Shoot();
    EXPECT_EQ(At(0, -100), kRed);

    // This lies apart from the first area, so the shown part has to grow after the texture has
    // already been loaded.
    texture->Fill({0, 200, 100, 100}, kBlue);
    texture->Apply();
    for (const char* when : {"updated", "loaded again"}) {
        Shoot();
        EXPECT_EQ(At(0, -100), kRed) << when;
        EXPECT_EQ(At(0, 100), kBlue) << when;
        texture->Unload();
    }
}

TEST_F(GlBackendTest, FilesAreReadOnlyWhenDrawnAndABadOneIsReportedOnce) {
    const std::string file = testing::TempDir() + "letterlune-" + std::to_string(getpid()) + ".png";
    const auto root = StageUi(R"(<Panel name="Board"><TextureWidget name="Good"/><TextureWidget name="Bad"/></Panel>)");
    root->Require<TextureWidget>("Board/Good")->SetTexture(Texture::FromFile("Good", file, {200, 200}));
    root->Require<TextureWidget>("Board/Bad")->SetTexture(Texture::FromFile("Bad", file + ".gone", {200, 200}));
    // Neither file exists yet, so building a frame must not try to read them.
    mBuilder.Build(768, 1364);

    // Row 0 is the bottom, so red is the lower half and the half transparent blue the upper one,
    // which comes to about 128 over black.
    Image{1, 2, {kRed, {0, 0, 255, 128}}}.SavePng(file);
    const ExpectedError missing(".gone");
    Shoot();
    std::remove(file.c_str());
    // The good file is gone by now, so it has to be drawn from what was loaded, and the bad one
    // must not be reported a second time.
    Shoot();
    EXPECT_EQ(At(0, -90), kRed);
    EXPECT_THAT(At(0, 90), IsAbout(0, 0, 128));
    EXPECT_EQ(missing.Count(), 1);
}

TEST_F(GlBackendTest, AFrameEqualToTheLastIsSkipped) {
    const auto label = StageUi(R"(<Panel name="Board"><Label text="Moon"/></Panel>)")->Require<Label>("Board");
    const PixelRect view = Letterbox(64, 64, {768, 1364});
    // 64 * 768 / 1364 is about 36, and the 28 columns left over are split into 14 on each side.
    EXPECT_EQ(view, (PixelRect{14, 0, 36, 64}));
    const auto draws = [&] { return mBackend.Draw(mBuilder.Build(view.width, view.height), view); };

    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    label->SetText("Noon");
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    // The frame is still the same, so only the invalidation can cause it to be drawn again.
    mBackend.Invalidate();
    EXPECT_TRUE(draws());
}

TEST_F(GlBackendTest, LinkedProgramsAreKeptBetweenRunsAndAnUnfitFileIsReplaced) {
    StageUi(R"(<Panel name="Board">
        <TextureWidget name="Veil" solid="true" size="100" at="-200 0" color="#ff0000" alpha="0.5"/>
        <TextureWidget name="Gray" solid="true" size="100" color="#ff0000" shader="Unlit/Transparent ColoredGray"/>
        <TextureWidget name="Square" solid="true" size="100" at="200 0" material="Materials/RectangleMask"/>
        <TextureWidget name="Round" solid="true" size="100" at="0 200" material="Materials/CycleMask"/>
        </Panel>)");
    const TempFolder folder;
    const std::string cache = folder.Path() + "/programs";
    // Each run is a backend of its own, which keeps its programs when it goes.
    const auto run = [&] {
        gCompilations = 0;
        GlBackend backend(CountingLoader, cache);
        // The picture and the count are taken before the backend is destroyed, and the cache file
        // is there for the next run only after that.
        return std::pair(backend.Capture(mBuilder.Build(768, 1364)).pixels, gCompilations);
    };
    const auto [picture, compilations] = run();
    EXPECT_EQ(compilations, 8) << "two stages for each of the four shaders";
    EXPECT_EQ(run(), std::pair(picture, 0));

    const std::string kept = *Files::Read(cache);
    std::string otherDriver = kept;
    // Changes one byte at the start of the second line, after which no kept program may be used.
    otherDriver[kept.find('\n') + 1] ^= 1;
    std::string spoiled = kept;
    // Damages the last byte, which belongs to the last program alone, so just its two stages are
    // compiled again.
    spoiled.back() ^= 0x55;
    const struct {
        const char* what;
        std::string content;
        int compilations;
    } kUnfit[] = {
        {"cut short", kept.substr(0, kept.size() / 2), 8},
        {"from another driver", otherDriver, 8},
        {"with its last program spoiled", spoiled, 2},
        {"no cache at all", "Moonlight", 8},
    };
    for (const auto& unfit : kUnfit) {
        ASSERT_TRUE(Files::Write(cache, unfit.content));
        EXPECT_EQ(run(), std::pair(picture, unfit.compilations)) << unfit.what;
        // The second run compiles nothing, so the first one must have put a sound file in place of
        // the unfit one.
        EXPECT_EQ(run(), std::pair(picture, 0)) << unfit.what;
    }
}

TEST_F(GlBackendTest, TextSitsInTheMiddleOfItsOutline) {
    StageUi(
        R"(<Panel name="Board"><Label text="[ff0000]I" fontSize="200" outline="10" outlineColor="#0000ff"/></Panel>)");
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
    // The capital is 140 high.
    for (const int side : {-1, 1}) {
        // Half of 140 is 70, and the outline adds 10. So 66 is within the letter, 75 in the
        // outline and 84 beyond both, and testing both signs shows that the text is centred.
        EXPECT_EQ(At(0, side * 66), kRed);
        EXPECT_EQ(At(0, side * 75), kBlue);
        EXPECT_EQ(At(0, side * 84), kBlack);
        EXPECT_EQ(At(side * 18, 0), kBlue);
    }
}

}  // namespace
}  // namespace lune
