#pragma once

#include <string>

#include "ui/framework/ui.h"

namespace lune {

class Label;

/// Sells the week and the month card, and shows which premium items are running.
class QZVUIPremiumBoard : public QZVUI {
    REFLECTED(QZVUIPremiumBoard, QZVUI);

public:
    void OnBtnPayForWeekClick();
    void OnBtnPayForMonthClick();
    /// The membership is a subscription, which this platform's store does not offer.
    void OnBtnPremiumSubscribeClick() {}
    void OnCloseBtnClick() { Close(); }

    static std::string getStringOfLeftDays(int days);

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

    void OnOpenBase();
    void OnCloseBase();

private:
    void updateView();
    void OnPremiumItemUpdate() { updateView(); }

    Ref<Node> mBtnForWeek;
    Ref<Node> mTipsWorkingForWeek;
    Ref<Label> mLabelLastDaysForWeek;
    Ref<Node> mBtnForMonth;
    Ref<Node> mTipsWorkingForMonth;
    Ref<Label> mLabelLastDaysForMonth;
    Ref<Node> mBtnPremiumNode1;  ///< Shown while the membership does not run.
    Ref<Node> mBtnPremiumNode2;  ///< Shown while it does.
};

}  // namespace lune
