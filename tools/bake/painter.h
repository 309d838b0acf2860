#pragma once

#include "emoji_font.h"
#include "picture.h"

namespace lune::bake {

/// Draws a self-contained SVG document, stretched to the given size.
Image DrawSvg(const std::string& svg, int width, int height);

/// Turns pictures into PNG files, and keeps those in a cache folder that several builds may share at once.
class Painter {
public:
    Painter(Path cacheFolder, Path emojiFont);

    /// Draws, in parallel, those of `pictures` that are not in the cache yet.
    void Prepare(const std::vector<Picture>& pictures);

    std::string Png(const Picture& picture);

    /// The file kept under `name`, which `make` supplies the first time.
    std::string Cached(const std::string& name, const std::function<std::string()>& make) const;

private:
    std::string EmbedEmoji(std::string svg);

    Path mCacheFolder;
    EmojiFont mEmojiFont;
};

}  // namespace lune::bake
