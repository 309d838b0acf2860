/*
 * Reads the command line, applies a screen size if one is given and runs the game. An exception
 * derived from std::exception is shown to the player and ends in a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "build_settings.h"
#include "platform/host/host.h"
#include "platform/window/desktop.h"
#include "platform/window/fatal_error.h"

int main(int argc, char** argv) try {
    std::string dataFolder;
    CLI::App app("Letterlune, a word puzzle under the moon. Trace words with the mouse; Escape asks to quit.",
                 "letterlune");
    app.add_option("--data", dataFolder, "Folder of the saved game (default: $XDG_DATA_HOME/letterlune)")
        ->type_name("DIR");
    const CLI::Option* screen =
        app.add_option("--screen", "Size of the screen that the game lays out for (default: 768x1364)")
            ->type_name("WxH");
    app.set_version_flag("--version", std::string("Letterlune ") + lune::settings::kVersion);
    // Returns from main here after --help, --version or a bad argument, before the game starts.
    CLI11_PARSE(app, argc, argv);

    // The option tests true only if it was given.
    if (*screen) lune::SetScreenSize(screen->as<std::string>());
    lune::RunOnDesktop(dataFolder.empty() ? lune::DataFolder::DefaultPath() : dataFolder);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    lune::ShowFatalError(error.what());
    return EXIT_FAILURE;
}
