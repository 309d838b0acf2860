#pragma once

#include <string>
#include <vector>

#include "core/game/module.h"
#include "economy/offers/pop_board_data.h"
#include "engine/base/singleton.h"

namespace lune {

enum class ExitLevelReason;
struct QZVUILuckyGiftItem;
struct RechargeData;

/// The kinds of offer; also the row of each in "GiftPopBoardCfg".
enum class QZVGiftModelType {
    eInvalid = -1,
    eLucky = 0,
    eMoreLuck = 1,
    eLuckyLucky1 = 2,
    eLuckyLucky2 = 3,
    eLuckyLucky3 = 4,
    eComeBackGift = 5,
};

/// The number under which the pop-gift flag reports a lucky gift: the first is 1, since 0 means that none popped.
int PopGiftFlagKind(QZVGiftModelType type);
/// The same for a diamond-pack offer; packs count on from the lucky gifts.
int PopGiftFlagKind(const RechargeData& pack);

/// The gift for a player who returns after a week or more.
struct ComeBackGiftData {
    int leaveDays = 0;
    int rewardDiamonds = 0;
    int maxTriggerTimes = 0;
    std::string giftIntroduce;
};

/// Decides when the game offers a gift, and prepares and pays those offers.
class QZVGiftModel : public QZVIModule, public Singleton<QZVGiftModel> {
public:
    static constexpr int TRIGGER_DIAMOND_BELOW_POINT = 40;
    static constexpr int MORE_LUCK_TARGET_LEVEL = 10;

    Task OnInit() override;

    // Triggers: they only hand an offer to the pop-board queue, which opens it when the moment suits.
    void handleNormalPlayerTimeEvent(int idx);
    void handleVipPlayerTimeEvent(int idx);
    /// The daily reset of the strategies' firing counts.
    void clearStrategyTriggerNum();
    /// Called after every spend: the first low balance of an install brings the first lucky gift.
    void checkDiamondBelowPoint();
    void checkPopLuckyGift();
    bool CheckLuckyLucky3(int idx);
    bool isCheckGiftToday(QZVGiftModelType giftType, int idx) const;
    void saveCheckGiftDate(QZVGiftModelType giftType, int idx);

    // Lucky gifts: free diamonds, credited as the board opens, beside a paid offer.
    void popLuckyGift() { popCommonLuckyGift(QZVGiftModelType::eLucky, 0); }
    /// `extParam` is the free diamonds; 0 or less takes the configured amount. Paying players get nothing.
    void popCommonLuckyGift(QZVGiftModelType modelType, int extParam);
    /// The paying player's offer: a diamond pack that multiplies the free diamonds.
    void PopLuckyLucky3(int baseReward);
    bool isShowLuckyGiftBefore() const;
    bool ReadIsBoughtLuckyGift() const;
    void SaveLuckyGiftState(bool isBought);
    QZVGiftModelType getCurrentPopGiftType() const { return mCurPopGiftType; }
    int getCurrentPopGiftParam() const { return mCurPopGiftParam; }
    int getPopReward(QZVGiftModelType /*popType*/) const { return mCurPopGiftParam; }
    void setLastPopGiftValue(int giftType, bool isBuy) { mLastPopGiftValue = giftType * 10 + (isBuy ? 1 : 0); }
    /// Which offer popped since the last passed level and whether it was bought. Only a pass reads and resets it.
    int getPopGiftFlag(ExitLevelReason reason);

    // More luck: a reward for passing ten new levels.
    void startupMoreLuck();
    bool isMoreLuckEnable() const { return mIsStartupMoreLuck; }
    int getCurrentMoreLuckProgress() const { return mCurMoreLuckProgress; }
    int getTargetMoreLuckLevel() const { return MORE_LUCK_TARGET_LEVEL; }
    int getMoreLuckDiamond() const;
    void incPassLevelNum();
    /// Credits the reward silently and ends more luck.
    void getMoreLuckReward();

    // The come-back gift. Once found due, it stays pending until taken.
    bool checkComeBackGift();
    const ComeBackGiftData& getComeBackGiftData() const { return mComeBackGiftData; }
    void getComeBackGiftReward();

    bool mIsStartupMoreLuck = false;
    int mCurMoreLuckProgress = 0;
    QZVGiftModelType mCurPopGiftType = QZVGiftModelType::eInvalid;  ///< The offer on screen.
    int mCurPopGiftParam = 0;                                       ///< Its free diamonds.
    ComeBackGiftData mComeBackGiftData;

protected:
    void initData();
    void initGameTimeTriggerEvent();
    void setCurrentPopGiftType(QZVGiftModelType giftType, int param);

private:
    void InitLuckyGifts();
    void InitMoreLuck();
    void InitComeBackGift();

    StrategyCounts& CountsOf(bool isVip) { return isVip ? mVipPlayerStrategyData : mNormalPlayerStrategyData; }
    bool IsStrategyDue(const PopBoardData& strategy, bool isVip) const;
    void RecordFiring(const PopBoardData& strategy, bool isVip);
    void incStrategyTriggerNum(int no, bool isVip);
    void saveStrategyTriggerData(bool isVip);
    void initStrategyTriggerData();
    void readStrategyTriggerData(bool isVip);

    void TakeFreeOffer(QZVGiftModelType modelType);
    void BuyLuckyGift();
    void OpenLuckyGift(QZVGiftModelType modelType, const std::string& text, const QZVUILuckyGiftItem& paid);

    bool mIsTriggerDiamondBelowPoint = false;
    int mLastPopGiftValue = 0;
    std::vector<int> mPopRewardList;
    std::vector<std::string> mPopBoardTitleList;
    std::vector<std::string> mPopBoardIntroduceList;
    std::vector<NormalPlayerPopBoardData> mNormalPopBoardDataList;
    std::vector<VipPlayerPopBoardData> mVipPopBoardDataList;
    StrategyCounts mNormalPlayerStrategyData;
    StrategyCounts mVipPlayerStrategyData;
};

}  // namespace lune
