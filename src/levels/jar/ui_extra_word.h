#pragma once

#include "ui/framework/ui.h"

namespace lune {

class Label;
class ProgressBar;

/// The jar of extra words: how full it is, and the buttons that empty it for diamonds.
class QZVUIExtraWord : public QZVUI {
    REFLECTED(QZVUIExtraWord, QZVUI);

public:
    void OnCloseBtnClick() { Close(); }
    void OnCollectBtnClick();
    void OnCollectShareBtnClick();
    void OnWordCollectedBtnClick() { Open("ExtraWordCollected"); }
    void OnHelpBtnClick() { Open("ExtraWordHelp"); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void Listen(bool listen);
    void updateView();
    void updateProgress();
    void updateBtnVisible();
    static void EmptyJar();
    void OnAskFriendEnd(bool isSuccess);
    using QZVUI::OnFocus;
    void OnFocus();
    void OnReceivedExtraWordReward();

    Ref<Node> mBtnCloseObj, mBtnCollect, mBtnCollectShare, mBtnWordCollected, mBtnHelpObj, mCollectObj;
    Ref<Label> mLabelShareDiamond, mLabelDiamond, mLabelProgress1, mLabelProgress2;
    Ref<ProgressBar> mProgressBar;
    bool mIsShareSuccess = false;
    bool mIsClickShare = false;
    bool mIsGetReward = false;  ///< The last click on Share has been paid.
};

}  // namespace lune
