#pragma once

#include <cstdint>

#include "ui/framework/ui.h"

namespace lune {

class Label;

/// Tells of the hint discount and counts down to its end. Opens with the hints bought in this visit of the level.
class QZVUIHintDiscount : public QZVUI {
    REFLECTED(QZVUIHintDiscount, QZVUI);

public:
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override { CancelAllInvokes(); }

private:
    void UpdateView();
    void CountDown();

    Ref<Node> mCloseBtn, mOkBtn;
    Ref<Label> mOrgPriceLabel, mFinalPriceLabel, mDiscountLabel, mTimeLabel;
    int mHintCount = 0;
    std::int64_t mDiscountStartTime = 0;
};

}  // namespace lune
