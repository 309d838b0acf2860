/*
 * Declares a two-page help board whose arrow buttons start a scroll and whose marks follow the
 * page that ends up centred.
 */
#pragma once

#include "ui/framework/ui.h"

namespace lune {

class CenterOnChild;
class ScrollView;

/// Explains extra words and the jar on two pages.
class QZVUIExtraWordHelp : public QZVUI {
    REFLECTED(QZVUIExtraWordHelp, QZVUI);

public:
    void OnCloseBtnClick() { Close(); }
    void OnPreBtnClick();
    void OnNextBtnClick();

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    // Also the onCenter handler, so it must keep a signature that the event accepts.
    void RefreshPageMarks();

    Ref<Node> mBtnCloseObj, mBtnPreObj, mBtnNextObj;
    Ref<ScrollView> mScrollView;
    Ref<Node> mGrid, mTransPage1, mTransPage2, mDot1, mDot2;
    Ref<CenterOnChild> mCenterOnChild;
};

}  // namespace lune
