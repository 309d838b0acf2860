/*
 * Announces a reward and, once the player confirms, runs the caller's callback and closes. OnOpen
 * reads the arguments, and ShowContent spreads the text over one or two labels with their icons.
 * Both buttons end in OnOkBtnClick, which starts CoClose; mCanClick keeps a second press from
 * starting it again until OnClose resets the flag.
 */
#include "economy/store/ui_recharge_diamond.h"

#include <utility>

#include "core/audio_manager.h"
#include "economy/diamond_flight.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

constexpr std::string_view kDiamondMarker = "[diamond]";
constexpr float kIconOffset = 60;
constexpr float kOnlyLineY = -130;
constexpr float kFirstOfTwoLinesY = -110;

}  // namespace

REGISTER_CLASS(QZVUIRechargeDiamond) {
    METHOD(OnOkBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIRechargeDiamond::OnInit() {
    mBoard = QZVGetChild("Board");
    mOkBtn = BindButton("Board/BtnOk", "OnOkBtnClick");
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
    mDiamondSprite = QZVGetChild("Board/DiamondSprite");
    mDiamondSprite2 = QZVGetChild("Board/DiamondSprite2");
    mLabelTitle = QZVGetChild<Label>("Board/LabelTitle");
    mLabelContent = QZVGetChild<Label>("Board/LabelContent");
    mLabelContent2 = QZVGetChild<Label>("Board/LabelContent2");
    mLabelDiamond = QZVGetChild<Label>("Board/Reward/LabelNum");
    mLabelBtn = QZVGetChild<Label>("Board/BtnOk/Animation/LabelBtn");
    mFlyDiamond = QZVGetChild("Board/DiamondFly");
}

void QZVUIRechargeDiamond::OnUnInit() {
    DelOnClickWithAnimation(mOkBtn);
    DelOnClickWithAnimation(mCloseBtn);
}

void QZVUIRechargeDiamond::OnOpen(const ArgList& args) {
    const auto amount = args.Get<std::string>(1);
    // An amount that is no number counts as 0: its text is still shown after the plus sign, but no
    // diamond flies.
    mReward = TryParseInt(amount).value_or(0);
    mCloseCallBack = args.GetOr<Callback>(3, {});

    mLabelTitle->SetText(args.Get<std::string>(0));
    mLabelDiamond->SetText("+" + amount);
    ShowContent(args.GetOr<std::string>(2, ""));
    if (const auto caption = args.GetOr<std::string>(4, ""); !caption.empty()) mLabelBtn->SetText(caption);
    QZVCommAnimation::CommAppearanceAni(mBoard);
}

void QZVUIRechargeDiamond::OnClose() {
    mCanClick = true;
    mReward = 0;
}

void QZVUIRechargeDiamond::ShowContent(const std::string& content) {
    // Only a text with icons is split: each of its lines needs a label of its own to place its icon by.
    const bool hasIcon = content.find(kDiamondMarker) != std::string::npos;
    const std::vector<std::string> lines = hasIcon ? Split(content, '\n') : std::vector{content};
    // A text without icons stays whole in the first label, line breaks included. Of a split text,
    // lines after the second are not shown.
    const bool hasTwoLines = lines.size() > 1;

    // Has to come before SetDiamondContent, which places the icon by the label's position.
    mLabelContent->Owner().SetLocalPosition(0, hasTwoLines ? kFirstOfTwoLinesY : kOnlyLineY);
    SetDiamondContent(*mLabelContent, *mDiamondSprite, lines[0]);
    SetDiamondContent(*mLabelContent2, *mDiamondSprite2, hasTwoLines ? lines[1] : "");
}

void QZVUIRechargeDiamond::SetDiamondContent(Label& label, Node& icon, const std::string& text) {
    const std::size_t marker = text.find(kDiamondMarker);
    // Every marker is taken out of the text, but only the first one gets the icon.
    label.SetText(ReplaceAll(text, kDiamondMarker, ""));
    icon.SetActive(marker != std::string::npos);
    if (marker == std::string::npos) return;

    // Takes every character to be one em wide, which is near enough for a marker close to the middle of its line.
    const float fromMiddle = static_cast<float>(marker) - static_cast<float>(label.Text().size()) / 2;
    // For "Get [diamond]50" the marker is at 4 and the remaining text has 6 characters, so
    // fromMiddle is 4 - 3 = 1. At font size 30 the icon then stands 30 + 60 = 90 to the right of
    // the label's x.
    const Vec3 line = label.Owner().LocalPosition();
    icon.SetLocalPosition(line.x + fromMiddle * static_cast<float>(label.FinalFontSize()) + kIconOffset, line.y);
}

void QZVUIRechargeDiamond::OnOkBtnClick() {
    if (mCanClick) StartTask(CoClose());
}

Task QZVUIRechargeDiamond::CoClose() {
    mCanClick = false;
    // The flight ends at the level's counter, so it is skipped when the level is not open.
    if (mReward > 0 && IsOpen("Level")) {
        co_await kSweepingFlight.CoToLevelCounter(mFlyDiamond, Owner().Position());
        QZVAudioManager::Inst().PlaySound("Diamond");
    }
    // The member is emptied before the call, so one opening cannot run its callback twice.
    if (const Callback callback = std::exchange(mCloseCallBack, {})) callback();
    Close();
}

}  // namespace lune
