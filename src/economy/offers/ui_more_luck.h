#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// The more-luck challenge in its three stages: announced, under way, and won. Opens with [true] for the first.
class QZVUIMoreLuck : public QZVUI {
    REFLECTED(QZVUIMoreLuck, QZVUI);

public:
    void OnBtnOkClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    static constexpr int kAnnouncedStage = 1;
    static constexpr int kUnderWayStage = 2;
    static constexpr int MAX_STAGE = 3;

    void UpdateView();
    void PayReward();

    Ref<Node> mBtnOK;
    Ref<Node> mBtnClose;
    int mCurStage = kAnnouncedStage;
    int mCurrenProgress = 0;
    int mTargetProgress = 0;
    bool mInPlayingAnim = false;
};

}  // namespace lune
