/*
 * Shows the current experiment groups, the device token and the ad state on a board, and lets a
 * tester change some of them. OnInit finds the nodes and attaches the handlers, OnOpen fills the
 * rows from the models, and the experiment buttons all pass through OverrideGroup, which writes to
 * the key-value store. Two further tools act on the level board: one opens a sample level, the
 * other rescales the tiles of the level already open. The rows are filled on opening, so a value
 * that changes elsewhere in the meantime is not followed.
 */
#include "services/debug/ui_test.h"

#include <fmt/core.h>

#include <array>

#include "core/bridge/sdk_helper.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/controls/text_input.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/game_time_model.h"
#include "services/abtest/ab_test_model.h"
#include "services/ads/ads_manager.h"
#include "services/social/fb_mgr.h"
#include "ui/common/ui_message.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

// These two experiments have been concluded, so nothing reads what is stored for them.
constexpr Experiment kLevelCamera{"LevelCameraAnimTestNo", 2};
constexpr Experiment kWordLink{"WordLinkAnimTestNo", 2};

constexpr const char* kMiddleLayerSwitch = "midlelayertest";
constexpr const char* kLevelBoard = "Level";

// These bounds serve the sample levels, the check of the typed count and the lookup of tile nodes.
// kSampleLevels needs one entry per length between them, five for 3 to 7.
constexpr int kShortestWord = 3;
constexpr int kLongestWord = 7;
/// A level for each word length, from the shortest up, and one beyond them all to unlock.
constexpr std::array kSampleLevels{3, 16, 47, 334, 366};
constexpr int kLevelBeyondSamples = 368;

const QZVABTestModel& Groups() {
    return QZVABTestModel::Inst();
}

void ShowNumber(TextInput& input, int number) {
    input.SetValue(std::to_string(number));
}

}  // namespace

// OnInit neither assigns these fields nor attaches these handlers; they are exposed by name here.
// OnOpen dereferences every field in this list without a check, so all of them must be set before
// the board opens.
REGISTER_CLASS(QZVUITest) {
    FIELD(mLevelInput);
    FIELD(mTableclothTestInput);
    FIELD(mStoreUITestInput);
    FIELD(mVideoTestInput);
    FIELD(mChallengeLittleGameInput);
    FIELD(mShuffleTestIuput);
    FIELD(mDishTestInput);
    FIELD(mHintAutoPassInput);
    FIELD(mCameraTestInput);
    FIELD(mWordLinkTestInput);
    FIELD(mmiddlelayertestLb);
    METHOD(OnStoreUITestBtnClick);
    METHOD(OnVideoBtnClick);
    METHOD(OnChallengeLittleGameLevelTestClick);
    METHOD(OnShuffleTestBtnClick);
    METHOD(OnDishTestBtnClick);
    METHOD(OnHintAutoPassBtnClick);
    METHOD(OnCameraTestBtnClick);
    METHOD(OnWordLinkTestBtnClick);
    METHOD(OnMiddleTestBtnClick);
    METHOD(OnTestFbEventBtnClick);
    METHOD(OnShowSdkVersionBtnClick);
    METHOD(OnPrepareAdsBtnClick);
}

// Each entry holds a reference to the member itself, not a copy of it. OnInit can therefore fill
// the members through a temporary table, and a table built later by OnUnInit reaches the same
// nodes with equal handlers. A button added here is attached and detached without further code.
std::vector<QZVUITest::ButtonBinding> QZVUITest::ButtonBindings() {
    return {
        {mUnlockLevelBtn, "ScrollView/Table/UnlockLevel/Button", {this, &Self::OnUnlockLevelBtnClick}},
        {mAddDiamondBtn, "ScrollView/Table/AddDiamond/Button", {this, &Self::OnAddDiamondBtnClick}},
        {mCloseBtn, "CloseBtn", {this, &Self::OnCloseBtnClick}},
        {mFBLoginBtn, "ScrollView/Table/FBLogin/Button", {this, &Self::OnFBLoginBtnClick}},
        {mClearAllDataBtn, "ScrollView/Table/ClearAllData/Button", {this, &Self::OnClearAllDataBtnClick}},
        {mAutoTestBtn, "ScrollView/Table/AutoTest/Button", {this, &Self::OnAutoTestBtnClick}},
    };
}

void QZVUITest::OnInit() {
    for (const ButtonBinding& binding : ButtonBindings()) {
        binding.button = QZVGetChild(binding.path);
        AddOnClick(binding.button, binding.handler);
    }
    // One handler serves all the children and tells them apart by node name, so each child must be
    // a button named with its word length, 3 to 7.
    for (const Ref<Node>& button : QZVGetChild("ScrollView/Table/WordLetterTest")->Children()) {
        AddOnClick(button, {this, &Self::OnWordCountTestClick});
    }
    AddOnClick(QZVGetChild("ScrollView/Table/WordLetterScale/ApplyBtn"), {this, &Self::OnLetterScaleBtnClick});
    mRechargeToggle = QZVGetChild<Toggle>("ScrollView/Table/Recharge/Checkbox");
    SetTextIfPresent("ScrollView/Table/NormalStart/LabelStatus",
                     QZVSdkHelper::Inst().RobustIsNormalStart() ? "YES" : "NO");
}

void QZVUITest::OnUnInit() {
    for (const ButtonBinding& binding : ButtonBindings()) DelOnClick(binding.button, binding.handler);
    for (const std::string& network : mAdsNameList) {
        DelOnClick(QZVGetChild(fmt::format("ScrollView/Table/{0}/Button", network)), {this, &Self::OnTestAdsClick});
    }
    mAdsNameList.clear();
}

// The fields show what the models report now, so text typed earlier but not stored is overwritten
// on the next opening.
void QZVUITest::OnOpen(const ArgList& /*args*/) {
    ShowNumber(*mLevelInput, QZVLevelModel::Inst().ReadFinishLevel());
    ShowNumber(*mTableclothTestInput, Groups().GetTableclothTestId2());
    ShowNumber(*mStoreUITestInput, Groups().GetRechargeUITestId());
    ShowNumber(*mVideoTestInput, Groups().GetGameAdsVideoTestId());
    ShowNumber(*mChallengeLittleGameInput, Groups().GetLittleGameChallengeStartLevelTestId());
    ShowNumber(*mShuffleTestIuput, Groups().GetShuffleTestId());
    ShowNumber(*mDishTestInput, Groups().GetDishTestId());
    ShowNumber(*mHintAutoPassInput, Groups().GetHintAutoPassTestId());
    ShowNumber(*mCameraTestInput, Groups().GetLevelCameraAnimTestId());
    ShowNumber(*mWordLinkTestInput, Groups().GetWordLinkAnimTestId());
    ShowMiddleLayerSwitch();
    QZVGetChild<TextInput>("ScrollView/Table/Device/Input")->SetValue(QZVSdkHelper::Inst().GetDevToken());
    UpdateAdsTestInfo();
}

// Find gives an empty reference when the label is absent, and the text is then dropped. Nodes
// fetched with QZVGetChild are used unchecked instead, so those must exist in the template.
void QZVUITest::SetTextIfPresent(std::string_view path, const std::string& text) {
    if (const Ref<Label> label = Owner().Find<Label>(path)) label->SetText(text);
}

void QZVUITest::UpdateAdsTestInfo() {
    using enum ShowAdsOpportunity;
    const QZVAdsManager& ads = QZVAdsManager::Inst();
    std::string info = "This player is old player";
    // The default text stands for players to whom the ad rules do not apply; the figures are
    // worked out only for the others.
    if (QZVAdsModel::Inst().IsUseAdsRule()) {
        info = fmt::format("Time : {0} , Banner can appear : {1},Show ratio : {2},{3}",
                           FormatFloat(QZVGameTimeModel::Inst().getGameTimeToday()),
                           ads.isAdsCanAppear(Banner) ? "Yes" : "No", FormatFloat(ads.getAdsShowScale(PassLevel)),
                           FormatFloat(ads.getAdsShowScale(HomeBack)));
    }
    SetTextIfPresent("ScrollView/Table/TestAdsInfo", info);
}

void QZVUITest::UpdateCurrentVideoABTestFlag() {
    constexpr std::array kNames{"A", "B", "C"};
    const int flag = QZVAdsManager::Inst().getCurrentRewardVideoFlag();
    // Flags count from 1 while the array counts from 0: 1 gives A and 3 gives C. Any other flag, 0
    // included, shows D and never reaches the array.
    SetTextIfPresent("ScrollView/Table/VideoABTest/LabelStatus", flag >= 1 && flag <= 3 ? At(kNames, flag - 1) : "D");
}

// Text that is not a number is left standing and nothing is stored. A number must lie from 0 to
// groupCount - 1: with two groups, 0 and 1 are stored, while 2 or -1 is replaced in the field by
// currentGroup. The caller reads currentGroup before the call, so it is the group from before this
// tap.
void QZVUITest::OverrideGroup(TextInput& input, const Experiment& experiment, int currentGroup) {
    const std::optional<int> group = TryParseInt(input.Value());
    if (!group) return;
    if (*group >= 0 && *group < experiment.groupCount) {
        Store().setIntDataByKey(experiment.key, *group);
    } else {
        ShowNumber(input, currentGroup);
    }
}

void QZVUITest::OnStoreUITestBtnClick() {
    OverrideGroup(*mStoreUITestInput, QZVABTestModel::kRechargeUI, Groups().GetRechargeUITestId());
}

void QZVUITest::OnVideoBtnClick() {
    OverrideGroup(*mVideoTestInput, QZVABTestModel::kGameAdsVideo, Groups().GetGameAdsVideoTestId());
}

void QZVUITest::OnChallengeLittleGameLevelTestClick() {
    OverrideGroup(*mChallengeLittleGameInput, QZVABTestModel::kChallengeStartLevel,
                  Groups().GetLittleGameChallengeStartLevelTestId());
}

void QZVUITest::OnShuffleTestBtnClick() {
    OverrideGroup(*mShuffleTestIuput, QZVABTestModel::kShuffle, Groups().GetShuffleTestId());
}

void QZVUITest::OnDishTestBtnClick() {
    OverrideGroup(*mDishTestInput, QZVABTestModel::kDish, Groups().GetDishTestId());
}

void QZVUITest::OnHintAutoPassBtnClick() {
    OverrideGroup(*mHintAutoPassInput, QZVABTestModel::kHintAutoPass, Groups().GetHintAutoPassTestId());
}

void QZVUITest::OnCameraTestBtnClick() {
    OverrideGroup(*mCameraTestInput, kLevelCamera, Groups().GetLevelCameraAnimTestId());
}

void QZVUITest::OnWordLinkTestBtnClick() {
    OverrideGroup(*mWordLinkTestInput, kWordLink, Groups().GetWordLinkAnimTestId());
}

// The label is read back from the store after the flip, so it shows what was stored and not what
// was meant to be.
void QZVUITest::OnMiddleTestBtnClick() {
    Store().setBoolDataByKey(kMiddleLayerSwitch, !Store().getBoolDataByKey(kMiddleLayerSwitch));
    ShowMiddleLayerSwitch();
}

void QZVUITest::ShowMiddleLayerSwitch() {
    mmiddlelayertestLb->SetText(Store().getBoolDataByKey(kMiddleLayerSwitch) ? "是" : "否");
}

void QZVUITest::OnWordCountTestClick(Ref<Node> button) {
    QZVLevelModel& levels = QZVLevelModel::Inst();
    // The name gives the letter count, and taking off the shortest length gives the index: a
    // button named 5 yields index 2 and so level 47.
    const int levelId = At(kSampleLevels, ParseInt(button->Name()) - kShortestWord);
    // Both levels must have answer data before anything changes, so that a missing level leaves
    // the player's progress untouched.
    if (!levels.GetAnswerData(levelId) || !levels.GetAnswerData(kLevelBeyondSamples)) return;
    if (!levels.IsLevelFinished(kLevelBeyondSamples)) levels.unlockLevel(kLevelBeyondSamples);
    Open(kLevelBoard, {levelId});
    Close();
}

void QZVUITest::OnLetterScaleBtnClick(Ref<Node> /*button*/) {
    // The tiles belong to the level board, so without an open one there is nothing to scale. The
    // check must come before GetUI is used further down.
    if (!IsOpen(kLevelBoard)) {
        QZVUIMessage::QuickMsg("请进入关卡");
        return;
    }
    const auto count = TryParseInt(QZVGetChild<TextInput>("ScrollView/Table/WordLetterScale/CountInput")->Value());
    const auto scale = TryParseFloat(QZVGetChild<TextInput>("ScrollView/Table/WordLetterScale/ScaleInput")->Value());
    if (!count || !scale) return;
    // The count becomes part of a node path, and only lengths 3 to 7 are recorded below, so others
    // are turned away before any lookup.
    if (*count < kShortestWord || *count > kLongestWord) {
        QZVUIMessage::QuickMsg("请输入3-7的数字");
        return;
    }

    // Every size is taken at the first use, so that later factors always apply to the sizes of the template.
    Node& level = Boards().GetUI(kLevelBoard)->Owner();
    const auto tilesFor = [](int length) { return "Bg/Dish/Word/" + std::to_string(length); };
    // Lengths without a node in this level are skipped, not recorded as zero.
    if (mOriginalScaleDic.empty()) {
        for (int length = kShortestWord; length <= kLongestWord; ++length) {
            if (const Ref<Node> tiles = level.Find(tilesFor(length))) mOriginalScaleDic[length] = tiles->LocalScale();
        }
    }
    const Ref<Node> tiles = level.Require(tilesFor(*count));
    // The factor multiplies the recorded size, not the present one: from a template size of 1, a
    // factor of 2 gives 2, and 0.5 after that gives 0.5, not 1. try_emplace keeps a recorded size
    // and takes the present one only for a length that has none.
    tiles->SetLocalScale(mOriginalScaleDic.try_emplace(*count, tiles->LocalScale()).first->second * *scale);
}

void QZVUITest::OnFBLoginBtnClick() {
    FBMgr::Inst().LogIn();
}

void QZVUITest::OnTestFbEventBtnClick() {
    QZVSdkHelper::Inst().StandardFBEvent("testEvent");
}

void QZVUITest::OnShowSdkVersionBtnClick() {
    Open("CommonBoard", {"SDK Version", QZVSdkHelper::Inst().GetExtLibVersion()});
}

void QZVUITest::OnPrepareAdsBtnClick() {
    QZVSdkHelper::Inst().PrepareAds();
}

}  // namespace lune
