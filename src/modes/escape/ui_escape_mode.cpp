/*
 * Runs the escape board: ShowRound reads the current level, places its room and gives the keyboard
 * and the hint board that riddle's answer and hint. EscapeModeRoundResult then leads either to
 * CoRoundPass, which opens the door, scores and moves on, or to CoRoundFail, which takes a life.
 * The level and the best score are kept by the model, while the score and the lives belong to the
 * current play. mState keeps the keyboard and the clues from opening over each other, and what
 * OnOpen subscribes OnClose must remove.
 */
#include "modes/escape/ui_escape_mode.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "core/event.h"
#include "core/player_data.h"
#include "core/tools.h"
#include "engine/assets/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/hint_board.h"
#include "modes/escape/keyboard/keyboard.h"
#include "modes/escape/keyboard/keyboard_small.h"
#include "modes/escape/room/em_round.h"
#include "modes/escape/ui_escape_mode_guide.h"
#include "platform/phone/device.h"
#include "services/ads/ads_manager.h"
#include "services/reports/reporter.h"

namespace lune {
namespace {

constexpr int kPointsPerRiddle = 10;
constexpr int kHintBoardPrice = 30;
constexpr float kHoldAfterVideo = 2;
/// The heights in a room, as drawn, of the top of its arch's shadow and of the lowest part that must show: a little
/// floor below the lowest thing that can be touched.
constexpr float kRoomArchTop = 552;
constexpr float kRoomLowest = -590;

QZVEscapeModeModel& Riddles() {
    return QZVEscapeModeModel::Inst();
}

}  // namespace

REGISTER_CLASS(QZVUIEscapeMode) {
    FIELD(mKeyBoard);
    FIELD(mHintBoard);
    FIELD(mScoreAniLabel);
    FIELD(mHeartScale);
    METHOD(OnPauseBtnClick);
    METHOD(OnAdsHintBtnClick);
    METHOD(OnAdsHeartBtnClick);
    METHOD(NextRound);
}

void QZVUIEscapeMode::OnInit() {
    mKeyBoard->Setup(this);
    mHintBoard->Setup();
    mRoomTop = QZVGetChild("Front/RoomTop");
    mRoomBottom = QZVGetChild("Front/RoomBottom");
}

void QZVUIEscapeMode::OnOpen(const ArgList& args) {
    QZVUIModeBase::OnOpen(args);
    Reset();
    ShowAll();
    // Comes after ShowAll, because the guide asks KeypadPosition where to cut its hole and that
    // needs a room.
    if (Riddles().ReadIsNeedGuide()) Open<QZVUIEscapeModeGuide>();
    mState = EscapeModeState::eIdle;
    QZVEvent::EscapeModeRoundResult.Add(this, &Self::OnRoundResult);
    QZVEvent::InterceptRewardAdsSuccess.Add(this, &Self::OnRewardAdsSuccess);
    QZVEvent::EMGuideFinish.Add(this, &Self::OnGuideFinish);
}

void QZVUIEscapeMode::OnClose() {
    QZVUIModeBase::OnClose();
    QZVEvent::EscapeModeRoundResult.Remove(this, &Self::OnRoundResult);
    QZVEvent::InterceptRewardAdsSuccess.Remove(this, &Self::OnRewardAdsSuccess);
    QZVEvent::EMGuideFinish.Remove(this, &Self::OnGuideFinish);
    ClearRound();
    mKeyBoard->Clear();
    mKeyBoard->HideAtOnce();
    mHintBoard->Clear();
    mHintBoard->Disappear();
    // Also cancels a guide that is still loading.
    Close<QZVUIEscapeModeGuide>();
}

int QZVUIEscapeMode::FullLife() const {
    // Lives are counted in shares of a heart: 3 hearts at a scale of 0.5 make 6 lives.
    return static_cast<int>(static_cast<float>(HeartCount()) / mHeartScale);
}

void QZVUIEscapeMode::Reset() {
    mScore = 0;
    mLeftHeart = FullLife();
}

void QZVUIEscapeMode::ShowAll() {
    UpdateScore();
    UpdateHeart();
    ShowRound();
}

void QZVUIEscapeMode::UpdateHeart() {
    float hearts = static_cast<float>(mLeftHeart) * mHeartScale;
    for (const Ref<Node>& heart : mHeartList) {
        // Each heart takes up to 1 of what is left: 5 lives at 0.5 are 2.5 hearts, which fill 1, 1
        // and 0.5. Later hearts would go below 0 without the clamp.
        heart->Get<Sprite>()->SetFillAmount(std::clamp(hearts, 0.0f, 1.0f));
        hearts -= 1;
    }
}

void QZVUIEscapeMode::ShowRound() {
    // Every showing of a room asks for payment again, also when Continue or Restart brings back
    // the same riddle.
    mAlreadyHint = false;
    ClearRound();

    const int id = Riddles().ReadEscapeLevel();
    const Ref<Node> room = Templates::Load(fmt::format("Prefabs/EscapeMode/Level/{}", Riddles().GetResId(id)));
    mRoundCtrl = PlaceRoom(room)->Get<EMRound>();
    mRoundCtrl->Init(id);

    const Vec2 size = Riddles().GetKeyboardSize(id);
    mKeyBoard->Clear();
    // The size comes as floats and is rounded, so that 2.9999 counts as 3 and is not cut to 2.
    mKeyBoard->Init(Riddles().GetAnswer(id), static_cast<int>(std::lrint(size.x)),
                    static_cast<int>(std::lrint(size.y)));
    mHintBoard->Init(Riddles().GetHint(id));
    mHintBoard->DrawRabbit(mRoundCtrl->Rabbit());
}

Ref<Node> QZVUIEscapeMode::PlaceRoom(const Ref<Node>& room) {
    // Placed before its clues wake, since they note where their pictures hang.
    const float top = GetNode()->WorldToLocal(mRoomTop->Position()).y;
    const float bottom = GetNode()->WorldToLocal(mRoomBottom->Position()).y;
    // The part that must show is 552 + 590 = 1142 high. Between 500 and -500 the scale is 1000 /
    // 1142, about 0.876, while a taller gap leaves it at 1, so a room is never enlarged.
    const float scale = std::min(1.0f, (top - bottom) / (kRoomArchTop - kRoomLowest));
    // Puts the arch's top on the upper line: with that scale y is 500 - 483.4 = 16.6, and the
    // lowest part lands on -500. At scale 1 any spare height is left at the bottom.
    return Node::Instantiate(room, GetNode(), {0, top - kRoomArchTop * scale, 0}, Vec3(scale));
}

Vec3 QZVUIEscapeMode::KeypadPosition() const {
    // Asks the keypad itself, since a KeyboardSmall2 answers with a separate node's position and
    // not its own.
    const Ref<KeyboardSmall> keypad = mRoundCtrl ? mRoundCtrl->Owner().GetInChildren<KeyboardSmall>() : nullptr;
    return keypad ? keypad->GetHidePosition() : Owner().Position();
}

void QZVUIEscapeMode::ClearRound() {
    if (mRoundCtrl) mRoundCtrl->Owner().Destroy();
    mRoundCtrl = nullptr;
    // A clue that was open has gone with its room, and so cannot give the state back.
    if (mState == EscapeModeState::eClue) mState = EscapeModeState::eIdle;
}

void QZVUIEscapeMode::OnRoundResult(bool isPass) {
    if (isPass) {
        StartTask("CoRoundPass", CoRoundPass());
    } else {
        StartTask("CoRoundFail", CoRoundFail());
    }
}

Task QZVUIEscapeMode::CoRoundPass() {
    QZVEvent::EMOpenTheDoor.Raise();
    co_await Seconds(1);
    // With the guide on, a pass runs twice. The first run stops here before any score; the guide
    // then clears this flag and raises EMGuideFinish, and the second run goes on to score.
    if (Riddles().ReadIsNeedGuide()) {
        // The guide ends on this, and its end starts the pass again.
        QZVEvent::EMGuideEvent.Raise("DoorOpen");
        co_return;
    }

    QZVAudioManager::Inst().PlaySound("AddScore");
    mScore += kPointsPerRiddle;
    mScoreAniLabel->SetText(std::to_string(kPointsPerRiddle));
    co_await CoAddScoreAnimation(mScoreAniLabel);

    // The total changes only after the added points have been shown flying in.
    UpdateScore();
    ++QZVReporter::LittleGameInfo().PassRoundCount;
    if (IsChallengeWon()) {
        ChallengeSuccess();
    } else {
        NextRound();
    }
    // Frees the keyboard and the clues for the next room, whatever state the right password left
    // behind.
    mState = EscapeModeState::eIdle;
}

Task QZVUIEscapeMode::CoRoundFail() {
    QZVAudioManager::Inst().PlaySound("littlegamewrong");
    co_await Seconds(0.6f);
    Device::Vibrate();
    ConsumeHeart(false);
    co_await Seconds(0.4f);
    // A quick typist can get a second wrong password in before the first has ended the play.
    if (mLeftHeart <= 0 && !IsPlayOver()) GameOver();
}

void QZVUIEscapeMode::NextRound() {
    Riddles().PassEscapeLevel();
    // Levels run up to and including the count: with 20 levels, 20 still shows a room and 21
    // closes the board. The level is advanced before this test, so it speaks of the next riddle.
    if (Riddles().ReadEscapeLevel() <= Riddles().GetLevelCount()) {
        ShowRound();
        return;
    }
    QZVReporter::Inst().ReportLittleGame();
    Close("ModePause");
    Close();
    AnnounceAllSolved();
}

void QZVUIEscapeMode::AnnounceAllSolved() {
    Open("CommonBoard",
         {"Sorry", "You have completed all the levels! The new levels are coming soon, please be patient!"});
}

void QZVUIEscapeMode::Continue() {
    // Refills the lives but keeps the score, unlike Restart, which resets both.
    mLeftHeart = FullLife();
    ShowAll();
}

void QZVUIEscapeMode::Restart() {
    QZVUIModeBase::Restart();
    Reset();
    ShowAll();
}

int QZVUIEscapeMode::GetBestScore() const {
    return Riddles().ReadBestScore();
}

void QZVUIEscapeMode::SetBestScore(int score) {
    Riddles().SaveBestScore(score);
}

void QZVUIEscapeMode::OnAdsHintBtnClick() {
    if (!mCanClick) return;
    // The order matters: once the hint is paid for, DecDiamond is not called again. If the payment
    // fails, nothing is marked and no hint shows.
    if (!mAlreadyHint && !QZVPlayerData::Inst().DecDiamond(kHintBoardPrice)) return;
    mAlreadyHint = true;
    QZVEvent::UIShowHintBoard.Raise();
}

void QZVUIEscapeMode::OnAdsHeartBtnClick() {
    // If no video can be shown, it returns before clicks are held, so the button can be tried
    // again at once.
    if (!mCanClick || !QZVAdsManager::Inst().TryShowRewardAds(mAdsRewardCallbackTag)) return;
    mAdsButtonType = AdsButtonType::eHeart;
    mCanClick = false;
    // For these 2 seconds the hint button is dead too, since both buttons test mCanClick.
    Invoke("AllowClicks", kHoldAfterVideo, [this] { mCanClick = true; });
}

void QZVUIEscapeMode::OnRewardAdsSuccess(const std::string& adsTag) {
    // The event carries the tag of the request, and rewards asked for elsewhere must not give a
    // life here.
    if (adsTag != mAdsRewardCallbackTag) return;
    if (mAdsButtonType == AdsButtonType::eHint) {
        QZVEvent::UIShowHintBoard.Raise();
    } else if (mAdsButtonType == AdsButtonType::eHeart) {
        ++mLeftHeart;
        UpdateHeart();
    }
}

bool QZVUIEscapeMode::CanChangeStateTo(EscapeModeState state) const {
    switch (state) {
        case EscapeModeState::eIdle:
        case EscapeModeState::eFinish: return true;
        case EscapeModeState::ePassword:
        // A clue is refused while another clue is open, too, as only eIdle lets either of them in.
        case EscapeModeState::eClue: return mState == EscapeModeState::eIdle;
    }
    // Reached only by a state without a case above; a new one needs its own rule there.
    QZVTools::Assert(false, "新添加的状态自己实现");
    return false;
}

}  // namespace lune
