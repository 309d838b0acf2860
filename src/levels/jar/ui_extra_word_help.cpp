/*
 * Runs a help board of two pages that scroll sideways or otherwise as the grid dictates. The arrow
 * buttons only ask CenterOnChild to bring a page to the centre; the dots and arrows change when it
 * reports back through onCenter. That handler is added on opening and removed on closing, so
 * reopening does not stack it.
 */
#include "levels/jar/ui_extra_word_help.h"

#include "engine/widgets/controls/center_on_child.h"
#include "engine/widgets/controls/scroll_view.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIExtraWordHelp) {
    METHOD(OnCloseBtnClick);
    METHOD(OnPreBtnClick);
    METHOD(OnNextBtnClick);
}

void QZVUIExtraWordHelp::OnInit() {
    mBtnCloseObj = BindButton("Board/BtnClose", "OnCloseBtnClick");
    mBtnPreObj = BindButton("Board/Switch/BtnPre", "OnPreBtnClick");
    mBtnNextObj = BindButton("Board/Switch/BtnNext", "OnNextBtnClick");
    mDot1 = QZVGetChild("Board/Switch/Dot1/dot");
    mDot2 = QZVGetChild("Board/Switch/Dot2/dot");
    mScrollView = QZVGetChild<ScrollView>("Board/ScrollView");
    mGrid = QZVGetChild(mScrollView->GetNode(), "Grid");
    mTransPage1 = QZVGetChild(mGrid, "Page1");
    mTransPage2 = QZVGetChild(mGrid, "Page2");
    mCenterOnChild = mGrid->Get<CenterOnChild>();
}

void QZVUIExtraWordHelp::OnUnInit() {
    for (const Ref<Node>& button : {mBtnCloseObj, mBtnPreObj, mBtnNextObj}) DelOnClickWithAnimation(button);
}

void QZVUIExtraWordHelp::OnOpen(const ArgList& /*args*/) {
    // Called directly because a page may be centred already, in which case no report need follow.
    RefreshPageMarks();
    mCenterOnChild->onCenter.Add(this, &QZVUIExtraWordHelp::RefreshPageMarks);
    QZVCommAnimation::CommAppearanceAni(QZVGetChild("Board"));
}

void QZVUIExtraWordHelp::OnClose() {
    mCenterOnChild->onCenter.Remove(this, &QZVUIExtraWordHelp::RefreshPageMarks);
}

void QZVUIExtraWordHelp::OnPreBtnClick() {
    mCenterOnChild->CenterOn(mTransPage1);
}

void QZVUIExtraWordHelp::OnNextBtnClick() {
    mCenterOnChild->CenterOn(mTransPage2);
}

void QZVUIExtraWordHelp::RefreshPageMarks() {
    // Before a page has been centred there is nothing to mark, so the marks stay as they are.
    if (!mCenterOnChild->Centered()) return;
    // Whatever is centred other than Page1 counts as the second page, which shows Dot2 and the way
    // back.
    const bool isFirst = mCenterOnChild->Centered() == mTransPage1;
    mDot1->SetActive(isFirst);
    mBtnNextObj->SetActive(isFirst);
    mDot2->SetActive(!isFirst);
    mBtnPreObj->SetActive(!isFirst);
}

}  // namespace lune
