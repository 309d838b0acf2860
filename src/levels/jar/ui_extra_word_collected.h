#pragma once

#include <vector>

#include "ui/framework/ui.h"

namespace lune {

class Label;

/// Lists the extra words found in the level in play.
class QZVUIExtraWordCollected : public QZVUI {
    REFLECTED(QZVUIExtraWordCollected, QZVUI);

public:
    void OnCloseBtnClick() { Close(); }
    void OnOkBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;

private:
    static constexpr int MAX_WORD_NUM = 12;

    Ref<Node> mBtnCloseObj, mBtnOkObj;
    Ref<Label> mLabelTip;
    std::vector<Ref<Label>> mExtraWordList;
};

}  // namespace lune
