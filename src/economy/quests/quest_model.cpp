/*
 * Works out how far five long-running goals have come, pays their stages in diamonds and turns
 * claims into cup points. Config rows become one ladder of stages per quest, totals come live from
 * the level and dress models, and the store holds the number of the last claimed stage. Comparing
 * the claimed with the reached stage gives the current stage and whether a reward waits. A claim
 * saves the stage, credits the diamonds and raises ReceivedQuestReward. OnInit has to fill the
 * ladders before stages are asked for.
 */
#include "economy/quests/quest_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/game_config_helper.h"
#include "core/event.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "economy/dress/dress_model.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"

namespace lune {
namespace {

constexpr auto KEY_QUEST_CFG = "QuestCfg";
constexpr auto KEY_QUEST_DESCRIPTION_CFG = "QuestDescriptionCfg";
constexpr auto KEY_QUEST_CUP_CFG = "QuestCupCfg";

constexpr auto KEY_QUEST_FINISH_STAGE = "QuestFinishStage{0}";
constexpr auto KEY_LAST_OPEN_QUEST_PROGRESS = "LastOpenQuestProgress";

// Used when a row has no target, since a target of 0 would count as reached at once and pay out.
constexpr int kUnreachableTarget = 99999;

int NumberOf(QZVQuestType type) {
    return static_cast<int>(type);
}

std::string NameOf(QZVQuestType type) {
    switch (type) {
        case QZVQuestType::CookPoint: return "CookPoint";
        case QZVQuestType::PassSpecialLevel: return "PassSpecialLevel";
        case QZVQuestType::GetGragonFly: return "GetGragonFly";
        case QZVQuestType::FillCandyJar: return "FillCandyJar";
        case QZVQuestType::CollectDress: return "CollectDress";
    }
    return std::to_string(NumberOf(type));
}

}  // namespace

Task QZVQuestModel::OnInit() {
    readCfg();
    readLastOpenQuestProgress();
    co_return;
}

void QZVQuestModel::readCfg() {
    // Cleared first, so that a second read replaces the ladders instead of appending to them.
    mQuestDataDic.clear();
    for (const ConfigRow& row : Config().Rows(KEY_QUEST_CFG)) {
        const QZVQuestType type = row.Enum("type", QZVQuestType::CookPoint);
        // Rows stay in config order and getQuestData finds a stage by position, so a quest's rows
        // must run 1, 2, 3 with rising targets.
        mQuestDataDic[type].push_back(
            {type, row.Int("stage", 1), row.Int("target", kUnreachableTarget), row.Int("rewardDiamond")});
    }
    mQuestDescriptionDic.clear();
    for (const ConfigRow& row : Config().Rows(KEY_QUEST_DESCRIPTION_CFG)) {
        mQuestDescriptionDic[row.Enum("type", QZVQuestType::CookPoint)] = row.Str("description");
    }
    mQuestCupPointList.clear();
    for (const ConfigRow& row : Config().Rows(KEY_QUEST_CUP_CFG)) mQuestCupPointList.push_back(row.Int("point"));
}

const std::vector<QZVQuestCfgData>& QZVQuestModel::Ladder(QZVQuestType type) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<QZVQuestCfgData> kNoStages;
    const auto ladder = mQuestDataDic.find(type);
    return ladder == mQuestDataDic.end() ? kNoStages : ladder->second;
}

int QZVQuestModel::getCurrentProgress(QZVQuestType type) const {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    switch (type) {
        case QZVQuestType::CookPoint: return levels.mTotalCookPoint;
        case QZVQuestType::PassSpecialLevel: return levels.mTotalPassSpecialLevelTimes;
        case QZVQuestType::GetGragonFly: return levels.mTotalGetGragonflyNum;
        case QZVQuestType::FillCandyJar: return levels.mTotalFillCandyJarTimes;
        case QZVQuestType::CollectDress: return QZVDressModel::Inst().GetUnlcokDressNum();
    }
    return 0;
}

int QZVQuestModel::readFinishQuestStage(QZVQuestType type) const {
    return Store().getIntDataByKey(fmt::format(KEY_QUEST_FINISH_STAGE, NumberOf(type)));
}

void QZVQuestModel::saveFinishQuestStage(QZVQuestType type, int stage) {
    Store().setIntDataByKey(fmt::format(KEY_QUEST_FINISH_STAGE, NumberOf(type)), stage);
}

// Climbs the ladder until a target lies above the progress. With targets 10, 50 and 100, a
// progress of 60 gives 3, and 100 or more gives 4, one past the ladder.
int QZVQuestModel::FirstUnreachedStage(QZVQuestType type) const {
    const int progress = getCurrentProgress(type);
    int stage = 1;
    for (const QZVQuestCfgData& row : Ladder(type)) {
        if (row.target > progress) break;
        stage = row.stage + 1;
    }
    return stage;
}

int QZVQuestModel::getCurrentStage(QZVQuestType type) const {
    // Claims can lag behind progress: with stage 1 claimed and 4 the first unreached, this gives
    // 2, so stages are claimed in turn. With stage 3 claimed it gives 4.
    return std::min(readFinishQuestStage(type) + 1, FirstUnreachedStage(type));
}

bool QZVQuestModel::isQuestExhausted(QZVQuestType type) const {
    // A quest without rows counts as exhausted too, since its ladder has length 0.
    return readFinishQuestStage(type) >= std::ssize(Ladder(type));
}

const QZVQuestCfgData* QZVQuestModel::getQuestData(QZVQuestType type, int stage) const {
    const auto& ladder = Ladder(type);
    if (stage >= 1 && stage <= std::ssize(ladder)) return &ladder[stage - 1];
    QZVTools::LogError("Get quest data failed, type : {0} , stage : {1}", NumberOf(type), stage);
    return nullptr;
}

std::string QZVQuestModel::getQuestDescription(QZVQuestType type) const {
    if (const auto text = mQuestDescriptionDic.find(type); text != mQuestDescriptionDic.end()) return text->second;
    QZVTools::LogError("Get quest description failed, type : {}", NameOf(type));
    return {};
}

bool QZVQuestModel::isExistReward(QZVQuestType type) const {
    // The stage after the claimed one must itself be reached: with 3 the first unreached, 1
    // claimed leaves stage 2 waiting, while 2 claimed leaves nothing.
    return readFinishQuestStage(type) + 1 < FirstUnreachedStage(type);
}

bool QZVQuestModel::isExistReward() const {
    return std::ranges::any_of(
        kQuestTypes, [this](QZVQuestType type) { return type != QZVQuestType::CollectDress && isExistReward(type); });
}

void QZVQuestModel::getQuestReward(QZVQuestType type, int stage) {
    if (isQuestExhausted(type)) return;
    const QZVQuestCfgData* row = getQuestData(type, stage);
    if (!row) return;

    // Saved ahead of the event, so listeners that read the finished stage already see this one.
    saveFinishQuestStage(type, stage);
    QZVPlayerData& wallet = QZVPlayerData::Inst();
    // Taken before the credit, so listeners can work out the reward as the difference of the two
    // balances.
    const int before = wallet.mDiamond;
    wallet.IncDiamond(row->rewardDiamond, !QZVEvent::ReceivedQuestReward.HasListeners());
    QZVEvent::ReceivedQuestReward.Raise(type, before, wallet.mDiamond);
}

int QZVQuestModel::getCurrentCupPoint() const {
    int points = 0;
    // Stages are claimed in turn from 1, so the last claimed number is also the count of claims,
    // worth a point each: 2, 0, 1, 0 and 3 make 6.
    for (const QZVQuestType type : kQuestTypes) points += readFinishQuestStage(type);
    return points;
}

int QZVQuestModel::getCupTargetPoint(int idx) const {
    if (idx >= 0 && idx < getCupNum()) return mQuestCupPointList[idx];
    QZVTools::LogError("Get cup target point failed, idx : {0}", idx);
    return 0;
}

void QZVQuestModel::readLastOpenQuestProgress() {
    mLastOpenQustProgress.clear();
    for (const std::string& part : Split(Store().getStrDataByKey(KEY_LAST_OPEN_QUEST_PROGRESS), ',')) {
        // Text that does not parse and negative numbers become 0, so "12,x,-3" reads as 12, 0, 0.
        mLastOpenQustProgress.push_back(std::max(TryParseInt(part).value_or(0), 0));
    }
    // Pads a short list with zeros and cuts a long one, to leave one entry per quest.
    mLastOpenQustProgress.resize(kQuestTypes.size());
}

int QZVQuestModel::getLastOpenProgress(int idx) const {
    if (idx >= 0 && idx < std::ssize(mLastOpenQustProgress)) return mLastOpenQustProgress[idx];
    QZVTools::LogError("Get last open quest progress failed, idx : {}", idx);
    return 0;
}

void QZVQuestModel::saveLastOpenProgress(int progress, QZVQuestType questType) {
    mLastOpenQustProgress.clear();
    for (const QZVQuestType type : kQuestTypes) {
        // With a progress of 0 or less, questType is ignored and the live totals are stored.
        mLastOpenQustProgress.push_back(progress > 0 && type == questType ? progress : getCurrentProgress(type));
    }
    Store().setStrDataByKey(KEY_LAST_OPEN_QUEST_PROGRESS, QZVHelper::getNumListStr(mLastOpenQustProgress));
}

}  // namespace lune
