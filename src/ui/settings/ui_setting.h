#pragma once

#include "ui/framework/ui.h"

namespace lune {

class GameAdsVideo;
class StoreBanner;

/// The sound and music switches, and the ways to reach us. Opens with [true] from the home screen. A level's countdown
/// stands still while it is open.
class QZVUISetting : public QZVUI {
    REFLECTED(QZVUISetting, QZVUI);

public:
    void OnCloseBtnClick() { Close(); }
    void OnSoundBtnClick();
    void OnMusicBtnClick();
    void OnRateUsBtnClick();
    void OnContactUsBtnClick();
    void OnSyncBtnClick() { Open("DataSync"); }
    void OnPrivacyUrlClick();
    void OnQuitBtnClick();
    void OnRestoreBtnClick();

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void UpdateSwitches();

    Ref<Node> mBoard;
    Ref<StoreBanner> mBanner;
    Ref<GameAdsVideo> mVideo;
    Ref<Node> mCloseBtn;
    Ref<Node> mSoundBtn;
    Ref<Node> mMusicBtn;
    Ref<Node> mRateUsBtn;
    Ref<Node> mContactUsBtn;
    Ref<Node> mQuitBtn;
    Ref<Node> mSyncBtn;
    Ref<Node> mPrivacyUrlObj;
};

}  // namespace lune
