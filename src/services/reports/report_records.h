#pragma once

#include <string>
#include <vector>

#include "economy/store/recharge_types.h"

namespace lune {

/// What the level logic knows when a level is left. The level report sends a part of it.
struct ReportLevelInfo {
    int Maxlevel = 0;
    int Level = 0;
    int Result = 0;    ///< An `ExitLevelReason`.
    int Duration = 0;  ///< Seconds.
    int Mode = 0;      ///< The level type.
    int Award = 0;
    int Shuffle = 0;
    int Hint = 0;
    int Quit = 0;
    int HomeQuit = 0;
    int LetterNum = 0;
    int WordNum = 0;
    int AnswerNum = 0;
    int WrongNum = 0;
    int ExtraWord = 0;
    int ExtraAnswer = 0;
    int Vip = 0;
    int Diamond = 0;
    int ABTestDistributeNo = 0;
    int WatchRewardAdsTimes = 0;
    int PassTimesToday = 0;
    std::string DressOrder;
    std::string FillWrongOrder;
    int PopGiftFlag = 0;
    std::string RewardVideoABTestFlag;
    std::string ExtraWordOrder;
    std::string BgmIdx;
    std::string CompleteQuestNum;
    int FirstDayMinDiamonds = 0;
    int PickupNum = 0;
};

/// The level exit that a letter report belongs to.
struct ReportLevelLetterInfo {
    int Level = 0;
    int Result = 0;
    int Duration = 0;
};

/// The side-mode play in progress, filled by the side-mode boards.
struct ReportLittleGameInfo {
    int GameType = 0;      ///< A `ModeType`.
    int RSubModeType = 1;  ///< A `SubModeType`.
    int PassRoundCount = 0;
    int Diamonds = 0;
    int ReviveTimes = 0;
    int DoubleTimes = 0;
    int RestartTimes = 0;

    /// Zeroes the counters and keeps the mode.
    void Reset() { *this = {.GameType = GameType, .RSubModeType = RSubModeType}; }
};

/// The store visit in progress.
struct ReportRechargeInfo {
    int MaxLevel = 0;
    int Level = 0;
    int Payment = 0;
    float PayTotalMoney = 0;             ///< US dollars.
    std::vector<std::string> MoneyList;  ///< The price of each purchase, as decimal text.
    RechargePlace Place = RechargePlace::eStoreItem;
    bool IsGameAdsVideoClick = false;
};

}  // namespace lune
