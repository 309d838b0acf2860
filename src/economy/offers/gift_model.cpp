// QZVGiftModel's start-up, and the strategies that it tests while a level is played.

#include "economy/offers/gift_model.h"

#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "economy/store/recharge_model.h"
#include "engine/base/error.h"
#include "levels/play/game_time_model.h"
#include "levels/play/level_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/reports/reporter.h"
#include "ui/chain/pop_board_manager.h"

namespace lune {
namespace {

constexpr auto KEY_NORMAL_PLAYER_STRATEGY_DATA = "NormalPlayerStrategyData";
constexpr auto KEY_VIP_PLAYER_STRATEGY_DATA = "VipPlayerStrategyData";
constexpr auto KEY_MODIFY_PLAYER_STRATEGY_DATE = "ModifyPlayerStrategyDate";
constexpr auto kPassedTodayKey = "StatsPassLevelTimesToday";

// Reading and writing both go through this choice, so a family's counts come back from the key
// that they were saved under.
const char* CountsKey(bool isVip) {
    return isVip ? KEY_VIP_PLAYER_STRATEGY_DATA : KEY_NORMAL_PLAYER_STRATEGY_DATA;
}

bool IsWithin(int value, int min, int max) {
    return value >= min && value <= max;
}

// The test runs before a firing is recorded, so a limit of 2 lets through counts of 0 and 1 and
// stops at 2, which makes two firings in all.
bool IsBelowLimit(int firings, int limit) {
    return limit <= 0 || firings < limit;
}

}  // namespace

// The stored counts are loaded first, because initData arms the timed handlers that test
// strategies against them.
Task QZVGiftModel::OnInit() {
    initStrategyTriggerData();
    initData();
    co_return;
}

void QZVGiftModel::initData() {
    mNormalPopBoardDataList = LoadNormalPlayerStrategies();
    mVipPopBoardDataList = LoadVipPlayerStrategies();
    InitLuckyGifts();
    InitMoreLuck();
    InitComeBackGift();
    initGameTimeTriggerEvent();
}

// Each event keeps the strategy's index and looks the strategy up when it fires. The two lists
// must therefore keep their order and size once the events are registered.
void QZVGiftModel::initGameTimeTriggerEvent() {
    const auto arm = [this](const auto& strategies, void (QZVGiftModel::*handler)(int)) {
        for (int idx = 0; idx < std::ssize(strategies); ++idx) {
            const auto seconds = static_cast<float>(strategies[idx].levelGameTime);
            QZVGameTimeModel::Inst().RegisterLevelEvent(seconds, true, [this, handler, idx](const ArgList&) {
                (this->*handler)(idx);
                return true;
            });
        }
    };
    // Both families are armed for everyone: a player can start paying in the middle of a level.
    arm(mNormalPopBoardDataList, &QZVGiftModel::handleNormalPlayerTimeEvent);
    arm(mVipPopBoardDataList, &QZVGiftModel::handleVipPlayerTimeEvent);
}

// Paying players are turned away here and left to handleVipPlayerTimeEvent. With rewarded video
// off, no strategy of this family fires, not even one that would open a board.
void QZVGiftModel::handleNormalPlayerTimeEvent(int idx) {
    QZVAdsManager& ads = QZVAdsManager::Inst();
    if (QZVRechargeModel::Inst().isVipPlayer() || !ads.mRewardVideoEnable) return;

    const NormalPlayerPopBoardData& strategy = At(mNormalPopBoardDataList, idx);
    // With a value of 3, a difference of 3 days still stops here and 4 goes on. The default of -1
    // skips the test.
    if (strategy.leaveRewardVideoDays > 0) {
        const int enabledOn = QZVAdsModel::Inst().ReadRewardVideoStartUpTime();
        if (QZVHelper::diffDate(QZVHelper::getCurDateValue(), enabledOn) <= strategy.leaveRewardVideoDays) return;
    }
    const int videos = QZVLevelManager::Inst().mWatchRewardAdsTimes;
    if (!IsWithin(videos, strategy.watchVideoMinNum, strategy.watchVideoMaxNum)) return;
    if (!IsStrategyDue(strategy, false)) return;

    // The double and triple types open no board: they set the reward's multiple on the ads
    // manager, and popParam goes unused.
    if (strategy.popType == QZVPopBoardType::eRewardVideo_Double) {
        ads.setRewardVideoTimes(2);
    } else if (strategy.popType == QZVPopBoardType::eRewardVideo_Triple) {
        ads.setRewardVideoTimes(3);
    } else {
        QZVPopBoardManager::Inst().popBoard(strategy.popType, strategy.popParam, 0);
    }
    // This is reached only when the strategy has acted, so tests that fail use up no limit.
    RecordFiring(strategy, false);
}

void QZVGiftModel::handleVipPlayerTimeEvent(int idx) {
    // An Error thrown by the lookup, the tests or the pop ends here as a report. RecordFiring
    // comes last, so a pop that throws is not counted.
    try {
        const QZVRechargeModel& purchases = QZVRechargeModel::Inst();
        if (!purchases.isVipPlayer()) return;

        const VipPlayerPopBoardData& strategy = At(mVipPopBoardDataList, idx);
        if (!IsWithin(purchases.getPurchaseSuccessNumToday(), strategy.payMinNum, strategy.payMaxNum)) return;
        if (!IsStrategyDue(strategy, true)) return;

        QZVPopBoardManager::Inst().popBoard(strategy.popType, strategy.popParam, 0);
        RecordFiring(strategy, true);
    } catch (const Error& error) {
        QZVReporter::Inst().ReportError("trycatch " + QZVTools::GetStackTrace(error.Place()));
    }
}

bool QZVGiftModel::IsStrategyDue(const PopBoardData& strategy, bool isVip) const {
    const QZVLevelManager& level = QZVLevelManager::Inst();
    // With fillWrongNum at 3 and the previous firing at 4 wrong traces, a byLastTrigger strategy
    // needs 7 in total; without the flag it needs 3. The mark is shared, so a firing of any
    // strategy moves it.
    const int wrongNeeded = strategy.fillWrongNum + (strategy.byLastTrigger ? level.mWrongNumTriggerEvent : 0);
    const int passedToday = Store().getIntDataByKey(kPassedTodayKey);
    // A balance equal to triggerDiamonds already fails, while both ends of the passed-level range
    // are allowed.
    if (QZVPlayerData::Inst().mDiamond >= strategy.triggerDiamonds || level.mLevelTotalWrongNum < wrongNeeded ||
        !IsWithin(passedToday, strategy.passLevelMinNum, strategy.passLevelMaxNum)) {
        return false;
    }

    const StrategyCounts& counts = isVip ? mVipPlayerStrategyData : mNormalPlayerStrategyData;
    const auto record = counts.find(strategy.no);
    // Without a record the strategy has no firings to hold against its limits.
    if (record == counts.end()) return true;
    const StrategyData& fired = record->second;
    const auto inLevel = fired.levelTriggerDic.find(level.mCurrentLevelId);
    // Both limits must have room. A level that is absent from the map counts as no firings there.
    return IsBelowLimit(fired.todayTriggerNum, strategy.dayLimitNum) &&
           (inLevel == fired.levelTriggerDic.end() || IsBelowLimit(inLevel->second, strategy.levelLimitNum));
}

void QZVGiftModel::RecordFiring(const PopBoardData& strategy, bool isVip) {
    QZVLevelManager& level = QZVLevelManager::Inst();
    // This moves the starting point from which byLastTrigger strategies count their wrong traces.
    level.mWrongNumTriggerEvent = level.mLevelTotalWrongNum;
    incStrategyTriggerNum(strategy.no, isVip);
}

void QZVGiftModel::incStrategyTriggerNum(int no, bool isVip) {
    // The first firing creates a zeroed record here, which is why its number is filled in next.
    StrategyData& fired = CountsOf(isVip)[no];
    fired.no = no;
    ++fired.levelTriggerDic[QZVLevelManager::Inst().mCurrentLevelId];
    ++fired.todayTriggerNum;
    saveStrategyTriggerData(isVip);
}

void QZVGiftModel::saveStrategyTriggerData(bool isVip) {
    Store().setIntDataByKey(KEY_MODIFY_PLAYER_STRATEGY_DATE, QZVHelper::getCurDateValue());
    Store().setStrDataByKey(CountsKey(isVip), FormatStrategyCounts(CountsOf(isVip)));
}

// Both maps are emptied first, and the stored strings are parsed only if their date is today's.
void QZVGiftModel::initStrategyTriggerData() {
    const bool areTodays = Store().getIntDataByKey(KEY_MODIFY_PLAYER_STRATEGY_DATE) == QZVHelper::getCurDateValue();
    for (const bool isVip : {false, true}) {
        CountsOf(isVip).clear();
        if (areTodays) readStrategyTriggerData(isVip);
    }
}

void QZVGiftModel::readStrategyTriggerData(bool isVip) {
    CountsOf(isVip) = ParseStrategyCounts(Store().getStrDataByKey(CountsKey(isVip)));
}

// The records stay in memory with zero counts, which IsStrategyDue treats the same as having no
// record.
void QZVGiftModel::clearStrategyTriggerNum() {
    for (const bool isVip : {true, false}) {
        for (auto& [no, fired] : CountsOf(isVip)) {
            fired.levelTriggerDic.clear();
            fired.todayTriggerNum = 0;
        }
        Store().setStrDataByKey(CountsKey(isVip), "");
    }
}

}  // namespace lune
