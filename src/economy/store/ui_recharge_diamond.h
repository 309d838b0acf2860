#pragma once

#include <string>

#include "ui/framework/ui.h"

namespace lune {

class Label;

/// Shows what a purchase gave. Its arguments are a title, the amount as text, a content text, a callback for when it
/// closes and, if wanted, a caption for its button. "[diamond]" in the content stands for a diamond icon.
class QZVUIRechargeDiamond : public QZVUI {
    REFLECTED(QZVUIRechargeDiamond, QZVUI);

public:
    using CommonDiamondCloseCallback = Callback;

    void OnOkBtnClick();
    void OnCloseBtnClick() { OnOkBtnClick(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void ShowContent(const std::string& content);
    static void SetDiamondContent(Label& label, Node& icon, const std::string& text);
    Task CoClose();

    Ref<Node> mBoard;
    Ref<Node> mFlyDiamond;
    Ref<Node> mOkBtn;
    Ref<Node> mCloseBtn;
    Ref<Node> mDiamondSprite;
    Ref<Node> mDiamondSprite2;
    CommonDiamondCloseCallback mCloseCallBack;
    Ref<Label> mLabelTitle;
    Ref<Label> mLabelContent;
    Ref<Label> mLabelContent2;
    Ref<Label> mLabelDiamond;
    Ref<Label> mLabelBtn;
    bool mCanClick = true;
    int mReward = 0;
};

}  // namespace lune
