/*
 * Runs the asset baker from the command line: it reads the options, then either bakes the sources
 * into an output folder or draws a contact sheet of chosen pictures. Both paths take their
 * pictures from an ArtLibrary and have a Painter prepare them before they are used. Baking gathers
 * its results in an OutputTree and commits them last. Exceptions travel up to main, which prints
 * the message and returns 1.
 */
#include <cstdio>
#include <cstdlib>

#include <fnmatch.h>
#include <CLI/CLI.hpp>

#include "art_library.h"
#include "contact_sheet.h"
#include "recipes.h"

namespace lune::bake {
namespace {

// The option group in Run lets through exactly one of `output` and `preview`, so an empty
// `preview` means a bake.
struct Options {
    std::vector<Path> sources{"assets"};
    Path output;
    Path cache = "build/bake-cache";
    std::string key;
    std::vector<std::string> preview;
    std::string only = "*";
    double zoom = 1;
    std::string background = "#4a3f86";
};

void Bake(const Options& options) {
    const SourceTree sources(options.sources);
    // The library is gone after this statement, so a Picture must not refer to it.
    const std::vector<Picture> pictures = ArtLibrary(sources).MakePictures();
    Painter painter(options.cache, LETTERLUNE_EMOJI_FONT);
    painter.Prepare(pictures);

    OutputTree output(options.output);
    OrderAtlases(pictures, painter, output);
    OrderTextures(pictures, painter, output);
    OrderSettingsPictures(pictures, painter, output);
    OrderConfiguration(sources, options.key, output);
    OrderCopies(sources, output);
    output.Add("Fonts/Quicksand-Bold.ttf", ReadFile(LETTERLUNE_TEXT_FONT));
    if (const size_t made = output.Commit()) fmt::print("Baked {} files into {}\n", made, options.output.string());
}

/// Whether `subject` names the picture's atlas, its file, or a folder that holds its file.
bool IsPartOf(const Picture& picture, const std::string& subject) {
    if (picture.atlas == subject) return true;
    // For a source /a/b/c.svg, the subject /a/b gives "c.svg" and the file itself gives ".", while
    // /a/x gives "../b/c.svg" and is refused. The subject is made absolute first because
    // weakly_canonical may leave a path that does not exist relative.
    const Path within = weakly_canonical(picture.source).lexically_relative(weakly_canonical(absolute(Path(subject))));
    return *within.begin() != "..";
}

void Preview(const Options& options) {
    const std::string& subject = options.preview[0];
    std::vector<Picture> pictures = ArtLibrary(SourceTree(options.sources)).MakePictures();
    // Done before Prepare, so that just the pictures to be shown are prepared. fnmatch returns 0
    // for a match.
    std::erase_if(pictures, [&](const Picture& picture) {
        return fnmatch(options.only.c_str(), picture.name.c_str(), 0) != 0 || !IsPartOf(picture, subject);
    });
    if (pictures.empty()) throw Fault("{}: no pictures to show", subject);

    Painter painter(options.cache, LETTERLUNE_EMOJI_FONT);
    painter.Prepare(pictures);
    WriteFile(options.preview[1], DrawContactSheet(pictures, painter, options.zoom, options.background).ToPng());
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Turns Letterlune's asset sources into the files that the game loads.", "letterlune-bake");
    // Options copy these defaults when they are added, so this must come first.
    app.option_defaults()->always_capture_default();
    app.add_option("--source", options.sources, "Asset folders; files of a later one replace those of an earlier one");
    app.add_option("--cache", options.cache, "Where drawn pictures are kept, unless $LETTERLUNE_BAKE_CACHE is set");
    app.add_option("--key", options.key, "The cipher key of the configuration files");
    app.add_option("--only", options.only, "Preview only the names that match this wildcard pattern");
    app.add_option("--zoom", options.zoom, "The preview's pixels per unit")->check(CLI::Range(0.05, 8.0));
    app.add_option("--background", options.background, "The preview's background colour");
    CLI::App* job = app.add_option_group("job")->require_option(1);
    job->add_option("--output", options.output, "Bake into this folder");
    job->add_option("--preview", options.preview, "Draw a contact sheet: ATLAS, FILE or FOLDER, then OUT.png")
        ->expected(2);
    // Returns from Run on a bad command line, and also after --help.
    CLI11_PARSE(app, argc, argv);
    // The variable overrides even an explicit --cache; an empty one is ignored.
    if (const char* cache = std::getenv("LETTERLUNE_BAKE_CACHE"); cache && *cache) options.cache = cache;

    if (options.preview.empty()) {
        Bake(options);
    } else {
        Preview(options);
    }
    return 0;
}

}  // namespace
}  // namespace lune::bake

int main(int argc, char** argv) {
    try {
        return lune::bake::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "letterlune-bake: error: %s\n", error.what());
        return 1;
    }
}
