/*
 * Runs the home screen: its buttons lead to other boards, the social button logs in or out, and
 * the store box shakes now and then to draw the eye. OnOpen starts the shaking and listens for the
 * login's result, and OnClose undoes both.
 */
#include "ui/home/ui_main_view.h"

#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "economy/store/recharge_types.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_root.h"
#include "levels/catalogue/level_model.h"
#include "services/reports/reporter.h"
#include "services/social/social_model.h"

namespace lune {
namespace {

constexpr float kSettingMargin = 40;

constexpr std::string_view kShakeTask = "coShakeStoreBox";
constexpr float kShakePause = 3;
constexpr float kShakeSeconds = 0.82f;
constexpr float kSwingSeconds = 0.1f;
constexpr float kSwingDegrees = 5;

}  // namespace

REGISTER_CLASS(QZVUIMainView) {
    FIELD(mSettingBtn);
    FIELD(mStoreBoxBtn);
    METHOD(OnPlayBtnClick);
    METHOD(OnSettingBtnClick);
    METHOD(OnFindModeBtnClick);
    METHOD(OnStoreBoxBtnClick);
    METHOD(OnFBLoginBtnClick);
    METHOD(OnTestBtnClick);
}

void QZVUIMainView::OnInit() {
    const float buttonWidth = mSettingBtn->Require<Widget>("Animation/Background")->Width();
    Vec3 position = mSettingBtn->LocalPosition();
    // Measured from the screen's centre: a button 100 wide on a screen 1000 wide goes to -410,
    // which leaves its left edge 40 from the screen's.
    position.x = (buttonWidth - UIRoot::ScreenSizeAt(Owner()).x) / 2 + kSettingMargin;
    mSettingBtn->SetLocalPosition(position);

    QZVGetChild("TestBtn")->SetActive(false);
}

void QZVUIMainView::OnOpen(const ArgList&) {
    UpdateSocialBtn();
    ShakeStoreBox();
    QZVEvent::FacebookLogin.Add(this, &Self::OnFacebookLogin);
}

void QZVUIMainView::OnClose() {
    QZVEvent::FacebookLogin.Remove(this, &Self::OnFacebookLogin);
    StopShakeStoreBox();
}

void QZVUIMainView::OnPlayBtnClick() {
    Close();
    Open("Level", {QZVLevelModel::Inst().getFirstEnterLevel()});
}

void QZVUIMainView::OnStoreBoxBtnClick() {
    QZVReporter::Inst().RecordRechargeStart(RechargePlace::eFirstSceneIcon);
    Open("StoreDetail");
}

void QZVUIMainView::OnFBLoginBtnClick() {
    QZVSocialModel& social = QZVSocialModel::Inst();
    if (social.isLogin()) {
        social.logout();
        // Logging out updates the label at once; a login's outcome arrives later, through
        // OnFacebookLogin.
        UpdateSocialBtn();
    } else {
        Open("FBLoginWaiting");
        social.login();
    }
}

void QZVUIMainView::OnFacebookLogin(bool isSucess) {
    // Only a successful login sends the rank, but the label is refreshed either way.
    if (isSucess) QZVSdkHelper::Inst().UpdateRank(QZVLevelModel::Inst().ReadFinishLevel());
    UpdateSocialBtn();
}

void QZVUIMainView::UpdateSocialBtn() {
    const bool loggedIn = QZVSocialModel::Inst().isLogin();
    QZVGetChild<Label>("FBLoginBtn/Animation/Label")->SetText(loggedIn ? "fb logout" : "fb login");
}

void QZVUIMainView::ShakeStoreBox() {
    StartTask(kShakeTask, coShakeStoreBox());
}

void QZVUIMainView::StopShakeStoreBox() {
    StopTask(kShakeTask);
    // The task may be stopped in mid-swing, which would leave the box tilted.
    RestStoreBox();
}

// Never ends by itself; StopShakeStoreBox must stop it. Each round rests for 3 seconds, then
// swings between 5 and -5 degrees for 0.82, about eight swings of 0.1.
Task QZVUIMainView::coShakeStoreBox() {
    while (true) {
        co_await Seconds(kShakePause);
        Tween::Rotate(mStoreBoxBtn, kSwingSeconds, -kSwingDegrees).From(kSwingDegrees).PingPong();
        co_await Seconds(kShakeSeconds);
        RestStoreBox();
    }
}

void QZVUIMainView::RestStoreBox() {
    // The tween goes first, or it would turn the box again after the reset.
    Tween::Stop(mStoreBoxBtn, Tween::Kind::Angle);
    mStoreBoxBtn->SetLocalAngle(0);
}

}  // namespace lune
