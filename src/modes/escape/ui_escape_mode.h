#pragma once

#include <string>

#include "modes/ui_mode_base.h"

namespace lune {

class EMRound;
class HintBoard;
class Keyboard;

/// What is open over the riddle's room.
enum class EscapeModeState { eIdle, ePassword, eClue, eFinish };

/// What a pending rewarded video pays for.
enum class AdsButtonType { eNone, eHint, eHeart };

/// The escape mode: one room after another, each with clues to the password of its door. A wrong password costs half
/// a heart, and there is no clock.
class QZVUIEscapeMode : public QZVUIModeBase {
    REFLECTED(QZVUIEscapeMode, QZVUIModeBase);

public:
    EscapeModeState mState = EscapeModeState::eIdle;

    /// Tells the player that no riddle is left.
    static void AnnounceAllSolved();

    /// The keyboard and a clue open only while nothing else is open.
    bool CanChangeStateTo(EscapeModeState state) const;
    void ChangeState(EscapeModeState state) { mState = state; }

    void OnPauseBtnClick() { Pause(); }
    /// Shows the hint, which is paid for once in each room.
    void OnAdsHintBtnClick();
    /// Offers half a heart for a video.
    void OnAdsHeartBtnClick();

    /// Where the room on show has its keyboard icon, in the world; the board's middle while no room has one.
    Vec3 KeypadPosition() const;

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

    void UpdateHeart() override;
    void StartCountdown() override {}
    void StopCountdown() override {}
    void Continue() override;
    void Restart() override;
    void NextRound() override;
    int GetBestScore() const override;
    void SetBestScore(int score) override;
    ModeType GetMode() const override { return ModeType::eEscapeMode; }

private:
    int FullLife() const;
    void Reset();
    /// Brings the score, the hearts and the room up to date.
    void ShowAll();
    void ShowRound();
    void ClearRound();
    /// Puts the next room between the strip under the top of the board and the banner, as large as fits.
    Ref<Node> PlaceRoom(const Ref<Node>& room);

    void OnRoundResult(bool isPass);
    void OnRewardAdsSuccess(const std::string& adsTag);
    void OnGuideFinish() { OnRoundResult(true); }
    Task CoRoundPass();
    Task CoRoundFail();

    Ref<Keyboard> mKeyBoard;
    Ref<HintBoard> mHintBoard;
    Ref<Label> mScoreAniLabel;
    /// The share of a heart that one life stands for.
    float mHeartScale = 0.5f;
    Ref<EMRound> mRoundCtrl;
    /// The highest and the lowest line that a room may fill.
    Ref<Node> mRoomTop, mRoomBottom;
    bool mCanClick = true;
    AdsButtonType mAdsButtonType = AdsButtonType::eNone;
    std::string mAdsRewardCallbackTag = "EscapeModeAds";
    bool mAlreadyHint = false;
};

}  // namespace lune
