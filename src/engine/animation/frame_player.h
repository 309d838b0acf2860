#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace lune {

class DataElement;

/// A film file, shared by all the components that play it.
struct Film {
    std::vector<TexturePtr> frames;  ///< Never empty.
    float framesPerSecond = 0;

    static constexpr std::string_view kRootTag = "film";
    static Film Read(const DataElement& root);
};

/// Loops a film (see docs/animation.md) on the texture widget of its node. At rest it shows the first frame.
class FramePlayer : public Component {
    REFLECTED(FramePlayer, Component);

public:
    void Play() { mPlaying = true; }
    /// Goes back to the start.
    void Stop();
    bool IsPlaying() const { return mPlaying; }

protected:
    void OnCreate() override { ShowFrame(); }
    void OnUpdate() override;

private:
    void ShowFrame();

    std::string mFile;
    bool mPlaying = false;
    double mTime = 0;
};

}  // namespace lune
