/*
 * Declares the menu whose buttons close it and lead elsewhere, and which holds a banner and a
 * video offer for as long as it is open.
 */
#pragma once

#include "ui/framework/ui.h"

namespace lune {

class GameAdsVideo;
class StoreBanner;

/// The pause menu of a level.
class QZVUIOption : public QZVUI {
    REFLECTED(QZVUIOption, QZVUI);

public:
    void OnCloseBtnClick() { Close(); }
    void OnHomeBtnClick();
    void OnChapterBtnClick();
    void OnSettingBtnClick();

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    Ref<Node> mBoard;
    Ref<StoreBanner> mBanner;
    Ref<GameAdsVideo> mVideo;
};

}  // namespace lune
