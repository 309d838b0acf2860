#pragma once

#include <map>
#include <string>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "levels/catalogue/hint_data.h"

namespace lune {

class Label;
class Skeleton;
struct DressData;

/// What the level report says about one answer; all -1 until the answer is found.
struct AnswerInfoForReport {
    int AnswerIndex = -1;  ///< Position in the level's answer list.
    int OrderId = -1;      ///< 1 for the first answer found in this visit.
    int WrongCount = -1;   ///< Wrong words just before it.
};

/// The visit of the level in play, apart from the scene: its clock, report records, prices and offers.
class QZVLevelManager : public QZVIModule, public Singleton<QZVLevelManager> {
public:
    Task OnInit() override;
    void OnUnInit() override;

    /// Starts a visit of the level. An id outside the catalogue raises an error and changes nothing.
    void SetLevel(int levelId);
    int getLastPlayLevel() const;
    /// Stops the clock.
    void EndLevel();
    /// Saves the half-played level, stops the clock and tells the level screen to close.
    void QuitLevel();

    void PausePlayTime();
    void ResumePlayTime();
    int getPlayTime() const { return static_cast<int>(mPlayDuration); }

    void OnAnswerRight(const std::string& answer);
    void OnAnswerWrong() { ++PlayerWrongCount; }
    const std::map<std::string, AnswerInfoForReport>& GetReportOrderDic() const { return mAnswerInfoDic; }

    /// True for every fourth finished level and at a chapter's end; the answer holds until the next level is counted.
    bool CanShowCameraAction();
    void AddPassCountForTest();

    /// The price after that many purchases in this visit.
    HintPrice GetHintDiamond(int hintCount) const;
    HintPrice GetPickupDiamond(int pickupCount) const;

    /// Names the offer behind the gift button; `needRandom` lets it be drawn anew.
    void UpdateGiftBtnLabel(Label& label, bool needRandom);
    /// Opens that offer. `place` is "level" or "store".
    void HandleGiftBtnClick(const std::string& place);

    /// Puts an apron or a cloth on the mother; any other dress changes nothing.
    void ChangeMotherDress(Skeleton& skeleton, const DressData& data) const;

    bool mIsShowVipGift = true;
    float mWordTouchScale = 1.3f;  ///< A tile's touch area, relative to its sprite.
    int mCurrentLevelId = 0;
    int mFacebookUnlockId = 0;  ///< A level unlocked by a rank sync during play: the one to go to next.
    int mWatchRewardAdsTimes = 0;
    float mPlayDuration = 0;  ///< Seconds booked so far, time out of focus excluded.
    bool mIsPlayingLevel = false;
    int mWrongNumTriggerEvent = 0;  ///< `mLevelTotalWrongNum` when an offer strategy last fired.
    int mLevelTotalWrongNum = 0;
    int PlayerWrongCount = 0;  ///< Wrong words since the last answer.

private:
    void FillMotherTables();

    std::map<std::string, std::string> mAttachmentMap;
    std::map<std::string, std::string> mSlotMap;
    double mEnterLevelTime = 0;  ///< Real time up to which `mPlayDuration` is booked.
    int mPassCountForTest = 0;
    std::map<std::string, AnswerInfoForReport> mAnswerInfoDic;
    int mAnswerCount = 0;
};

}  // namespace lune
