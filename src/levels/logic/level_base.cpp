// Entering and leaving a level.

#include "levels/logic/level_base.h"

#include <algorithm>

#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "core/game/auto_test_model.h"
#include "economy/dress/dress_manager.h"
#include "economy/quests/quest_model.h"
#include "engine/animation/clips.h"
#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "levels/answers/answer_area.h"
#include "levels/catalogue/level_model.h"
#include "levels/hints/drop_model.h"
#include "levels/play/last_play_level_status.h"
#include "levels/play/level_manager.h"
#include "levels/screen/camera_controller.h"
#include "levels/screen/level_animation.h"
#include "levels/screen/ui_level.h"
#include "modes/little_game_model.h"
#include "services/abtest/ab_test_model.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/guide_model.h"

namespace lune {
namespace {

// Pick prices are looked up by the count of picks bought, so a count left over would price the
// next visit wrongly. Both entering and leaving clear the two counts.
void ResetPurchaseCounts() {
    QZVLevelModel::Inst().mHintCountInLevel = 0;
    QZVLevelModel::Inst().mPickupCountInLevel = 0;
}

// Skipped during an automatic test. Otherwise the board opens only if the model names a mode for
// this level; eNone means that there is no offer.
void TryOfferChallenge(int levelId) {
    if (QZVAutoTestModel::Inst().isAutoTestEnable()) return;
    const ModeType mode = QZVLittleGameModel::Inst().TryGetChallengeGame(levelId);
    if (mode != ModeType::eNone) Boards().OpenUI("ChallengeFindMode", {levelId, mode});
}

}  // namespace

REGISTER_CLASS(QZVLevelBase) {}

void QZVLevelBase::OnInit(const Ref<QZVUILevel>& levelUI) {
    mLevelUI = levelUI;
    // One handler for each DrawState; a new state needs its entry here too.
    mStateFun = {{DrawState::eIdle, &Self::OnStateIdle},
                 {DrawState::eDrawing, &Self::OnStateDrawing},
                 {DrawState::eFadeout, &Self::OnStateFadeout},
                 {DrawState::eGuide, &Self::OnStateGuide}};
    FindScene();
    FindButtons();
    FindTiles();
    AttachAnswerArea();
}

void QZVLevelBase::FindScene() {
    mAnimation = Owner().Get<QZVLevelAnimation>();
    // The controller sits on the UI camera's node, not inside the level.
    mCamCtrl = Boards().UICamera()->Owner().Get<QZVCameraController>();
    mBigBg = QZVGetChild<Widget>("Bg/Bg");
    mTopObj = QZVGetChild("Top");
    mLeftObj = QZVGetChild("Left");
    mRightObj = QZVGetChild("Right");
    mSpecialWordObj = QZVGetChild("Bg/Dish/SpecialWord");
    mTibbo1Food = FindFoodStates(*QZVGetChild("Bg/TibboBoy/Food"));
    mTibbo2Food = FindFoodStates(*QZVGetChild("Bg/TibboGirl/Food"));

    mLineTex = Texture::Load("Textures/WordLine");
    mLinePanel = Owner().Get<Panel>();
    mLineRenderQueWidget = QZVGetChild<Sprite>("Bg/Dish/LineRenderQ");
    mHintBg = QZVGetChild<Sprite>("Hint");
    mHintLetterList = QZVGetChild("Hint/Layout")->GetAllInChildren<Sprite>();

    mGuideHand = QZVGetChild("Bg/Dish/Hand");
    mLinePoint = QZVGetChild("LinePoint");
    mLinePointTrans = QZVGetChild("Bg/Dish/LinePoint");
}

// A separate virtual step, so that a level type can attach another kind of answer area.
void QZVLevelBase::AttachAnswerArea() {
    mAnswerArea = QZVGetChild<QZVAnswerAreaNormal>("AnswerArea");
    mAnswerArea->Setup(this);
}

void QZVLevelBase::OnUnInit() {
    mStateFun.clear();
    mWordObjectDic.clear();
    mAlphabetObjectDic.clear();
    mAnswerArea->Clear();
}

// The order matters. The level id comes first because ResetVisit reads that level's extra words.
// ResetVisit must run before AutoFillWord, whose restored answers it would otherwise wipe, and the
// answer area must have entered the level before those answers are put into it.
void QZVLevelBase::OnEnter(const ArgList& args) {
    mLevelId = args.Get<int>(0);
    QZVEvent::HintPick.Add(this, &Self::OnHintPick);
    ResetVisit();
    SetBtnsVisible(true);
    CreateLine();

    mAnswerArea->OnEnter({mLevelId});
    SetupWord();
    HideFood();
    AutoFillWord();

    mLevelUI->UpdateHintBtn(false);
    mLevelUI->UpdatePickBtn(false);
    // A tip from the last visit may have been stopped halfway, so its movement is ended and it
    // goes back to its starting place.
    Tween::StopAll(mRepeatTipsObj);
    mRepeatTipsObj->SetLocalPosition(mRepeatTipOrgPos);
    mCanPlayRepeatTipsAni = true;
    if (QZVDressManager::Inst().mDressAutoSelect) PlayDressJumpAni();
    if (QZVQuestModel::Inst().isExistReward()) StartTask(StartJumpAni(mQuestBtnAni, mQuestLight));

    // Handed to the entry animation as a callback. It reads the fields when it runs, not when it
    // is made, so a tutorial or a finish that came about in the meantime still keeps the tiles
    // closed. Tutorials of the first level are the exception and leave them open.
    const auto onDishInPlace = [this] {
        const bool isHeldByGuide = mGuideId != 0 && !GuideId::IsFirstLevel(mGuideId);
        EnableAlphabetPress(!isHeldByGuide && !mIsLevelFinished);
    };
    // Without the dish test the animation gets an empty list of tiles.
    mAnimation->LevelEnterAni(onDishInPlace, QZVABTestModel::Inst().GetDishTestId() != 0 ? DishTiles() : Tiles());
    ShowJarAtRest();

    QZVSdkHelper::Inst().PrepareAds();
    TryOfferChallenge(mLevelId);
    QZVAdsManager::Inst().TryShowBannerAds();
}

void QZVLevelBase::ResetVisit() {
    mDrawState = DrawState::eIdle;
    mCanChangeState = true;
    mIsLevelFinished = false;
    mIsFirstPass = false;
    mIsHintBtnEnable = true;
    mDiamonds = 0;
    mWrongCount = 0;
    mContinueCorrectCount = 0;
    mContinueWrongCount = 0;
    mAccuContinueWrongCount = 0;
    mContinueNotMatchLengthCount = 0;
    mPlayerAnswers.clear();
    mAnswerAnimationRecorder.clear();
    mSkipBtn->SetActive(false);
    ResetPurchaseCounts();
    // Kept in the member during the visit and written back by OnExit.
    mHintCountToday = QZVLevelModel::Inst().ReadUseHintToday();
    // Points at the model's own list rather than a copy, so words added to that list show up here.
    // The list must stay in place for the whole visit.
    mExtraWordList = &QZVLevelModel::Inst().ReadFinishExtraWord(mLevelId);
}

void QZVLevelBase::OnExit() {
    QZVEvent::HintPick.Remove(this, &Self::OnHintPick);
    ResetPurchaseCounts();
    mAnimation->Clear();
    mAnswerLength.clear();
    DestroyLine();
    StopJumpAni(mTipsBtnAni, mTipsLight, true);
    // The pick board must give back the cells that it borrowed before they go to the pool.
    if (Boards().IsOpen("HintPick")) Boards().CloseUI("HintPick");
    mAnswerArea->OnExit();
    EnableAlphabetPress(false);
    EnableWordObject(false, 0);
    QZVLevelModel::Inst().SaveUseHintToday(mHintCountToday);
    QZVDropModel::Inst().SaveUsePickupToday();
    // Comes before the marks and tiles are put right, since a task still running could disturb
    // them again.
    StopAllTasks();

    // Whatever those tasks were in the middle of must not show in the next level.
    ClearGuideMarks();
    RestoreTiles();
    // Released only if this level took the hold; otherwise leaving would switch on input that
    // something else had switched off.
    if (mHoldsInput) HoldInput(false);
    if (mIsLevelFinished) {
        // Left before the level-complete board, which would have undone these.
        mCamCtrl->ReverseCameraAni(true);
        mLevelUI->EnableBtns(true);
    }
}

// The flag stays false when there is nothing to recover, and turns true only after the words and
// the type's own counter have been restored. Each callback holds its own copy of the word, because
// it may run after the loop has moved on.
void QZVLevelBase::AutoFillWord() {
    mIsRecoveryLastPlayParam = false;
    const LastPlayLevelStatus& status = LastPlayLevelStatus::Inst();
    if (!status.needRecoveryByLastPlay(mLevelId)) return;

    for (const std::string& word : status.mAnswerList) fiilWord(word, [this, word] { OnAnswerAnimationEnd(word); });
    recoveryByLastPlay();
    mIsRecoveryLastPlayParam = true;
}

// Ignores a word that is not an answer of this level or was filled before. With the answers CAT
// and ACT, a stored list of CAT, CAT, DOG fills just one row.
void QZVLevelBase::fiilWord(const std::string& word, LevelAniFinishCallback callback) {
    if (std::ranges::count(Level().AnswerList, word) == 0 || std::ranges::count(mPlayerAnswers, word) > 0) return;
    QZVLevelManager::Inst().OnAnswerRight(word);
    mPlayerAnswers.push_back(word);
    // Recorded before the row starts to fill, so the callback finds the word in the list even if
    // it runs at once.
    mAnswerAnimationRecorder.push_back(word);
    mAnswerArea->SetAnswer(word, std::move(callback));
}

void QZVLevelBase::SetBtnsVisible(bool visible) {
    for (const Ref<Node>& group : {mTopObj, mLeftObj, mRightObj}) group->SetActive(visible);
}

void QZVLevelBase::HideFood() {
    for (const Ref<Node>& food : mTibbo1Food) food->SetActive(false);
    for (const Ref<Node>& food : mTibbo2Food) food->SetActive(false);
}

void QZVLevelBase::HoldInput(bool hold) {
    // Remembers that this level holds the input, which OnExit checks before it lets go.
    mHoldsInput = hold;
    Boards().EnableUIInput(!hold);
}

void QZVLevelBase::ChangeLetterSkin(const DressData& data) {
    // A dress may change before OnInit has attached the answer area.
    if (mAnswerArea) mAnswerArea->ChangeLetterSkin(data.Num);
}

const AnswerRows& QZVLevelBase::GetAllAnswer() const {
    return mAnswerArea->GetAllAnswer();
}

// Looked up by mLevelId on each call, so after OnEnter it gives the new level's record.
const AnswerData& QZVLevelBase::Level() const {
    return QZVLevelModel::Inst().GetLevel(mLevelId);
}

}  // namespace lune
