#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event.h"

namespace lune {

struct DressData;
enum class LoadingTarget;
enum class QZVABTestStatus;
enum class QZVQuestType;

using QZVStringDelegate = Event<std::string>;
using QZVVectorDelegate = Event<Vec3>;
using QZVBoolDelegate = Event<bool>;
using QzvVoidDelegate = Event<>;

/// The game's event bus. A raise calls the listeners at once, in the order they were added.
///
/// Some models pay silently when an event has a listener, trusting it to show the reward, so never listen just to
/// watch.
class QZVEvent {
public:
    QZVEvent() = delete;

    // Levels
    static inline Event<int /*levelId*/, float /*delay*/> EnterLevelEvent;
    static inline Event<int /*levelId*/> SpecialLevelAniFinishEvent;
    static inline Event<std::string /*extraWord*/> ExtraWordEvent;
    static inline Event<> ExitLevelEvent;
    static inline Event<bool /*pauseTime*/> SwitchLimitTimeLevelStatus;
    static inline Event<> ReceivedExtraWordReward;
    static inline Event<std::string /*hintInfo*/> HintPick;
    static inline Event<> HidePickButton;

    // The application and its common boards
    static inline Event<LoadingTarget> LoadingFinishEvent;
    static inline Event<> LoseFocusEvent;
    static inline Event<> GetFocusEvent;
    static inline Event<std::string /*msg*/> CloseCommonBoard;
    static inline Event<> CloseBoardInMiddleLayer;
    static inline Event<int /*unlockLevel*/, int /*diamond*/> DataSyncEnd;

    // Economy
    static inline Event<int /*preNum*/, int /*curNum*/> DiamondChangeEvent;
    static inline Event<int /*preLv*/, int /*curLv*/, int /*preVipCoin*/, int /*curVipCoin*/> VipLevelChangeEvent;
    static inline Event<int /*preLv*/, int /*curLv*/, int /*preVipCoin*/, int /*curVipCoin*/> VipCoinChangeEvent;
    static inline Event<std::string /*productId*/, int /*diamond*/> RechargeSuccessEvent;
    static inline Event<> SignFinishEvent;
    static inline Event<> PremiumBoardClose;
    static inline Event<int /*itemId*/> PremiumItemPaid;
    static inline Event<> PremiumItemUpdate;
    static inline Event<> UpdateMoreLuckGift;
    static inline Event<QZVQuestType, int /*preDiamond*/, int /*curDiamond*/> ReceivedQuestReward;
    static inline Event<const DressData&> ChangeDressEvent;

    // Ads, experiments and friends
    static inline Event<> UpdateRewardVideoStatus;
    static inline Event<int /*incDiamond*/> PlayCollectDiamondAnim;
    static inline QZVStringDelegate InterceptRewardAdsSuccess;
    static inline Event<QZVABTestStatus, std::string /*param*/> UpdateABTestStatus;
    static inline Event<bool /*isSucess*/> FacebookLogin;
    static inline Event<bool /*isSucess*/> FacebookShare;
    static inline Event<const std::vector<int64_t>& /*idList*/, const std::vector<int>& /*rankList*/> FetchRankEnd;
    static inline Event<bool /*isSuccess*/> AskFriendEnd;

    // Side modes
    static inline Event<> ResumeMode;
    static inline Event<> ContinueMode;
    static inline Event<> RestartMode;
    static inline Event<> ModeBack;
    static inline Event<> HoleGuideFinish;
    static inline QZVVectorDelegate UIShowKeyBoard;
    static inline QZVBoolDelegate EscapeModeRoundResult;
    static inline QzvVoidDelegate UIShowHintBoard;
    static inline QZVStringDelegate EMGuideEvent;
    static inline QzvVoidDelegate EMSendKeyBoardEvent;
    static inline QzvVoidDelegate EMOpenTheDoor;
    static inline QzvVoidDelegate EMGuideFinish;
};

}  // namespace lune
