#pragma once

#include "ui/framework/ui.h"

namespace lune {

class Label;
class StoreBanner;
class Table;
class TextureWidget;

/// Pays today's diamonds of the week and month cards as it opens, and leads on to the sign-in.
class QZVUIBonusReward : public QZVUI {
    REFLECTED(QZVUIBonusReward, QZVUI);

public:
    void OnGetBtnClick();
    void OnCloseBtnClick() { OnGetBtnClick(); }

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void SumUpReward();
    void ShowCards();
    Task CoClose();

    Ref<Node> mBoard;
    Ref<TextureWidget> mIcon;
    Ref<Label> mRewardLabel;
    Ref<Label> mMonthLabel;
    Ref<Label> mWeekLabel;
    Ref<Table> mBonusLayout;
    Ref<Table> mRewardLayout;
    Ref<Node> mFlyDiamond;
    Ref<StoreBanner> mBanner;
    int mReward = 0;
    bool mCanClick = true;
};

}  // namespace lune
