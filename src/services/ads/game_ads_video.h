#pragma once

#include <string>

#include "core/mono.h"

namespace lune {

class FramePlayer;

/// A board's promo video: it plays while it is shown, and a tap on it opens the store page that it advertises.
class GameAdsVideo : public QZVMono {
    REFLECTED(GameAdsVideo, QZVMono);

public:
    void SetVisible(bool isVisible) { Owner().SetActive(isVisible); }
    void OnVideoClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<FramePlayer> mVideoPlayer;
    std::string mStoreUrl;
};

}  // namespace lune
