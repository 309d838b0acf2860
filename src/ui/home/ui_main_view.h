/*
 * Declares the home screen's button handlers and the store box's shaking, which lasts from OnOpen
 * to OnClose.
 */
#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// The home screen.
class QZVUIMainView : public QZVUI {
    REFLECTED(QZVUIMainView, QZVUI);

public:
    void OnPlayBtnClick();
    void OnSettingBtnClick() { Open("Setting", {true}); }
    void OnFindModeBtnClick() { Open("SelectMode"); }
    void OnStoreBoxBtnClick();
    void OnFBLoginBtnClick();
    void OnTestBtnClick() {}

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void OnFacebookLogin(bool isSucess);
    void UpdateSocialBtn();

    void ShakeStoreBox();
    void StopShakeStoreBox();
    Task coShakeStoreBox();
    void RestStoreBox();

    // Registered with FIELD in the source file and used without a null test, so both must be set
    // before OnInit.
    Ref<Node> mSettingBtn;
    Ref<Node> mStoreBoxBtn;
};

}  // namespace lune
