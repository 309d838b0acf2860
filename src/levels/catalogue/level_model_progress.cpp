/*
 * Stores and reports the player's progress: finished levels, butterfly levels, extra words and the
 * running totals. Ordinary levels share one highest finished id, while each butterfly level has a
 * state of its own, and IsLevelFinished hides that difference. The four totals are held in memory
 * and in the store, and LoadTotals must have filled them before anything is added. Extra words are
 * cached per level on first read, and a separate count of them is traded for diamonds by
 * GetExtraWordRewardDiamond.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/event.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/last_play_level_status.h"
#include "levels/play/level_manager.h"
#include "services/ads/ads_model.h"

namespace lune {
namespace {

constexpr const char* kFinishLevelKey = "FINISH_LEVEL";
constexpr const char* kSpecialLevelKey = "finish_special_level_{0}";
constexpr const char* kMaxEnterLevelKey = "max_enter_level";
constexpr const char* kLastDayDateKey = "LastDayMaxLevelDate";
constexpr const char* kLastDayLevelKey = "LastDayMaxLevel";
constexpr const char* kExtraWordsKey = "finish_extra_word_{0}";
constexpr const char* kJarWordsKey = "total_finish_extra_word";
constexpr const char* kRewardWordKey = "FINISH_REWARD_WORD{0}";
constexpr const char* kAlphabetOrderKey = "ALPHABET_ORDER_{0}";
constexpr const char* kTotalCookPointKey = "total_cook_point";
constexpr const char* kTotalSpecialLevelsKey = "total_pass_special_level_times";
constexpr const char* kTotalButterfliesKey = "total_get_gragonfly_num";
constexpr const char* kTotalJarsKey = "total_fill_candy_jar_times";

// As a default for reads, this tells a key that was never written from a stored 0.
constexpr int kNeverStored = -1;
constexpr int kNoDate = -99999;

// Memory and store change together, so the cached total can be read without going back to the
// store.
void AddToTotal(int& total, const char* key, int amount) {
    total += amount;
    Store().setIntDataByKey(key, total);
}

}  // namespace

int QZVLevelModel::ReadFinishLevel() const {
    return Store().getIntDataByKey(kFinishLevelKey);
}

void QZVLevelModel::SaveFinishLevel(int levelId) {
    Store().setIntDataByKey(kFinishLevelKey, levelId);
}

int QZVLevelModel::ReadSpecialLevelState(int levelId) const {
    return Store().getIntDataByKey(fmt::format(kSpecialLevelKey, levelId));
}

// The total goes up on every call, whatever state was stored before, so a caller has to check
// first that the level is not yet finished, as unlockLevel does.
void QZVLevelModel::SaveSpecialLevelState(int levelId, int state) {
    AddToTotal(mTotalPassSpecialLevelTimes, kTotalSpecialLevelsKey, 1);
    Store().setIntDataByKey(fmt::format(kSpecialLevelKey, levelId), state);
}

bool QZVLevelModel::IsLevelFinished(int levelId) const {
    return GetLevel(levelId).IsButterfly() ? ReadSpecialLevelState(levelId) != 0 : ReadFinishLevel() >= levelId;
}

int QZVLevelModel::getFirstEnterLevel() const {
    // A save may come from a build with a longer list.
    const int lastLevel = GetTotalLevelCount();
    // The upper limit is applied first and the lower one last, so the result is at least 1 even if
    // the catalogue is empty. With 100 levels, a stored 120 becomes 100 and a stored 0 becomes 1.
    const int lastPlayed = std::max(std::min(QZVLevelManager::Inst().getLastPlayLevel(), lastLevel), 1);
    if (!IsLevelFinished(lastPlayed)) return lastPlayed;

    const int finished = ReadFinishLevel();
    if (finished >= lastLevel) return lastLevel;
    // Butterfly levels are passed over here. If nothing but those is left after the highest
    // finished level, the last played one is returned.
    for (int id = std::max(finished, 0) + 1; id <= lastLevel; ++id) {
        if (!GetLevel(id).IsButterfly()) return id;
    }
    return lastPlayed;
}

// Marks everything below the given level as finished, walking downwards so that the first ordinary
// level met is the highest. For level 6 with level 5 a butterfly level and 2 finished before, 4
// becomes the finished level, and 5, 4 and 3 add their cook points. Level 1 is not visited.
void QZVLevelModel::unlockLevel(int level) {
    if (level <= 1) return;

    Transaction transaction;
    // Has to be read before the loop saves a new value. Compared with that new value, the lower
    // levels would no longer count as newly finished.
    const int finishedBefore = ReadFinishLevel();
    std::vector<int> butterflyLevels;
    bool isHighestSaved = false;
    for (int id = std::min(level - 1, GetTotalLevelCount()); id > 1; --id) {
        if (GetLevel(id).IsButterfly()) {
            butterflyLevels.push_back(id);
        } else if (!isHighestSaved) {
            isHighestSaved = true;
            LastPlayLevelStatus::Inst().testResetData();
            QZVLevelManager::Inst().SetLevel(id);
            SaveFinishLevel(id);
        }
        if (id > finishedBefore) {
            IncTotalCookPoint(id);
            QZVAdsModel::Inst().IncAdsRuleTotalTimesToday();
        }
    }
    for (const int id : butterflyLevels) {
        // A butterfly level passed earlier is already in the totals and must not be added again.
        if (IsLevelFinished(id)) continue;
        IncTotalGragonflyNum(CountButterflies(GetLevel(id)));
        SaveSpecialLevelState(id, 1);
    }
}

int QZVLevelModel::ReadMaxEnterLevel() {
    // The first read starts the record at the finished level, so players who already have progress
    // do not begin at 0.
    if (Store().getIntDataByKey(kMaxEnterLevelKey, kNeverStored) == kNeverStored) SaveMaxEnterLevel(ReadFinishLevel());
    return Store().getIntDataByKey(kMaxEnterLevelKey);
}

void QZVLevelModel::SaveMaxEnterLevel(int level) {
    Store().setIntDataByKey(kMaxEnterLevelKey, level);
}

void QZVLevelModel::TrySaveMaxEnterLevel(int level) {
    if (level > ReadMaxEnterLevel()) SaveMaxEnterLevel(level);
}

// The first call of a day takes a snapshot of the finished level, and later calls that day return
// it unchanged, however far the player gets.
int QZVLevelModel::GetLastDayMaxLevel() {
    const int today = QZVHelper::getCurDateValue();
    if (Store().getIntDataByKey(kLastDayDateKey, kNoDate) != today) {
        Store().setIntDataByKey(kLastDayDateKey, today);
        Store().setIntDataByKey(kLastDayLevelKey, ReadFinishLevel());
    }
    return Store().getIntDataByKey(kLastDayLevelKey);
}

void QZVLevelModel::IncTotalCookPoint(int levelId) {
    AddToTotal(mTotalCookPoint, kTotalCookPointKey, GetLevel(levelId).CookPoint);
}

void QZVLevelModel::IncTotalGragonflyNum(int num) {
    AddToTotal(mTotalGetGragonflyNum, kTotalButterfliesKey, num);
}

// The butterflies are the answers a level has beyond those of the level before it: 12 answers
// after a level with 9 make 3. The sizes are signed, so a shorter list gives a negative number
// instead of wrapping round.
int QZVLevelModel::CountButterflies(const AnswerData& level) const {
    return static_cast<int>(std::ssize(level.AnswerList) - std::ssize(GetLevel(level.PreLevel).AnswerList));
}

void QZVLevelModel::LoadTotals() {
    struct Total {
        const char* key;
        int& cached;
        int rebuilt = 0;
    };
    Total cookPoints{kTotalCookPointKey, mTotalCookPoint};
    Total specialLevels{kTotalSpecialLevelsKey, mTotalPassSpecialLevelTimes};
    Total butterflies{kTotalButterfliesKey, mTotalGetGragonflyNum};
    Total jars{kTotalJarsKey, mTotalFillCandyJarTimes};
    const auto totals = {&cookPoints, &specialLevels, &butterflies, &jars};

    for (Total* total : totals) total->cached = Store().getIntDataByKey(total->key, kNeverStored);
    // A single missing total is enough to walk through the levels, but only missing ones are
    // replaced below. Stored totals keep their values.
    if (std::ranges::all_of(totals, [](const Total* total) { return total->cached >= 0; })) return;

    // A save from before the quests has progress but no totals.
    int extraWords = 0;
    for (int id = std::min(ReadFinishLevel(), GetTotalLevelCount()); id >= 1; --id) {
        // Extra words count even where the level itself is unfinished, which can be the case for a
        // butterfly level below the highest finished one.
        extraWords += static_cast<int>(ReadFinishExtraWord(id).size());
        if (!IsLevelFinished(id)) continue;
        const AnswerData& level = GetLevel(id);
        cookPoints.rebuilt += level.CookPoint;
        if (level.IsButterfly()) {
            ++specialLevels.rebuilt;
            butterflies.rebuilt += std::max(0, CountButterflies(level));
        }
    }
    // Only full jars count: 17 words at 5 per jar make 3. The check avoids a division by zero when
    // the config sets no jar size.
    jars.rebuilt = mExtraWordRewardCount == 0 ? 0 : extraWords / mExtraWordRewardCount;

    for (Total* total : totals) {
        if (total->cached >= 0) continue;
        total->cached = total->rebuilt;
        Store().setIntDataByKey(total->key, total->cached);
    }
}

// The store is read once per level, and an empty string leaves the list empty without being split.
// The reference leads into the cache, so words appended later show through it.
const std::vector<std::string>& QZVLevelModel::ReadFinishExtraWord(int levelId) {
    const auto [entry, isFirstRead] = mFinishExtraWordCache.try_emplace(levelId);
    if (isFirstRead) {
        const std::string stored = Store().getStrDataByKey(fmt::format(kExtraWordsKey, levelId));
        if (!stored.empty()) entry->second = Split(stored, '|');
    }
    return entry->second;
}

bool QZVLevelModel::TryAppendFinishExtraWord(int levelId, const std::string& extraWord) {
    if (std::ranges::count(ReadFinishExtraWord(levelId), extraWord) > 0) return false;
    // The read above has already loaded this entry. Without it, the lookup could create an empty
    // list, and the save below would replace the stored words with the new one alone.
    std::vector<std::string>& words = mFinishExtraWordCache[levelId];
    words.push_back(extraWord);
    Store().setStrDataByKey(fmt::format(kExtraWordsKey, levelId), Join(words, "|"));
    return true;
}

int QZVLevelModel::ReadTotalFinishExtraWord() const {
    return Store().getIntDataByKey(kJarWordsKey);
}

void QZVLevelModel::SaveTotalFinishExtraWord(int total) {
    Store().setIntDataByKey(kJarWordsKey, total);
}

void QZVLevelModel::AddExtraWord(const std::string& /*extraWord*/) {
    SaveTotalFinishExtraWord(ReadTotalFinishExtraWord() + 1);
}

// Each call pays out one jar at most and keeps the surplus: 12 words at 5 per jar leave 7, enough
// for another call.
void QZVLevelModel::GetExtraWordRewardDiamond() {
    const int words = ReadTotalFinishExtraWord();
    if (words < mExtraWordRewardCount) return;

    // An open jar board flies the diamonds to the counter and announces them itself.
    const bool isBoardListening = QZVEvent::ReceivedExtraWordReward.HasListeners();
    {
        // The inner block ends the transaction before the event is raised, so listeners run after
        // the count and the diamonds have been updated.
        Transaction transaction;
        SaveTotalFinishExtraWord(words - mExtraWordRewardCount);
        AddToTotal(mTotalFillCandyJarTimes, kTotalJarsKey, 1);
        QZVPlayerData::Inst().IncDiamond(mExtraWordDiamond, !isBoardListening);
    }
    QZVEvent::ReceivedExtraWordReward.Raise();
}

int QZVLevelModel::ReadRewardWordState(int levelId) const {
    return Store().getIntDataByKey(fmt::format(kRewardWordKey, levelId));
}

void QZVLevelModel::SaveRewardWordState(int levelId, int state) {
    Store().setIntDataByKey(fmt::format(kRewardWordKey, levelId), state);
}

std::string QZVLevelModel::ReadAlphabetOrder(const std::string& word) const {
    return Store().getStrDataByKey(fmt::format(kAlphabetOrderKey, word));
}

void QZVLevelModel::SaveAlphabetOrder(const std::string& word, const std::string& order) {
    Store().setStrDataByKey(fmt::format(kAlphabetOrderKey, word), order);
}

}  // namespace lune
