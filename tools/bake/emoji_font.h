#pragma once

#include <memory>
#include <mutex>

#include <SDL_ttf.h>

#include "image.h"
#include "support.h"

namespace lune::bake {

/// Draws colour emoji, which the SVG renderer would paint black. Safe to call from several threads.
class EmojiFont {
public:
    explicit EmojiFont(Path file) : mFile(std::move(file)) {}

    /// A square picture of the one emoji that `characters` spell in UTF-8.
    Image Draw(const std::string& characters);

private:
    void Open();

    Path mFile;
    std::mutex mMutex;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> mFont{nullptr, TTF_CloseFont};
};

}  // namespace lune::bake
