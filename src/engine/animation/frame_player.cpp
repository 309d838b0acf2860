/*
 * Turns elapsed time into a frame number and puts that frame's texture on the owner's widget.
 * Film::Read refuses a film without frames or with a rate of 0 or less, and ShowFrame relies on
 * this when it takes the remainder.
 */
#include "engine/animation/frame_player.h"

#include "engine/animation/data_element.h"
#include "engine/base/clock.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/texture_widget.h"

namespace lune {

Film Film::Read(const DataElement& root) {
    root.Allow("fps frames count");
    Film film;
    film.framesPerSecond = root.Number("fps", 12);
    for (int number = 1; number <= static_cast<int>(root.Number("count")); ++number) {
        const std::string path = ReplaceAll(root.Required("frames"), "{}", std::to_string(number));
        if (!film.frames.emplace_back(Texture::Load(path))) root.Fail(fmt::format("there is no texture '{}'", path));
    }
    // A missing count reads as 0, which leaves the film empty and ends here.
    if (film.frames.empty() || film.framesPerSecond <= 0) root.Fail("a film needs a count and a rate above 0");
    return film;
}

REGISTER_CLASS(FramePlayer) {
    type.Field("file", &Self::mFile).Field("play", &Self::mPlaying);
}

void FramePlayer::Stop() {
    mPlaying = false;
    mTime = 0;
    // ShowFrame demands a texture widget, so a node without one is only reset.
    if (Owner().Get<TextureWidget>()) ShowFrame();
}

void FramePlayer::OnUpdate() {
    if (!mPlaying) return;
    mTime += Time::Delta();
    ShowFrame();
}

void FramePlayer::ShowFrame() {
    const Film& film = LoadAnimationFile<Film>(mFile);
    // Wraps round at the end: 1.3 seconds at 12 frames per second gives 15, which in a film of 10
    // frames is index 5.
    const auto frame = static_cast<size_t>(mTime * film.framesPerSecond) % film.frames.size();
    Owner().Require<TextureWidget>(".")->SetTexture(film.frames[frame]);
}

}  // namespace lune
