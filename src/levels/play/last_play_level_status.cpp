/*
 * Stores an unfinished level as comma-separated records headed by the level id, and reads them
 * back when a visit begins. During play the state changes in memory, and saveData writes it out if
 * the remembered level is the one in play. Wrong tries gather in a running count, which the next
 * answer or bonus word closes into its own list. Both kinds of level share the report keys, so the
 * loaded counts may not fit the answers; a flag then keeps the bonus word records out of the
 * report and the store.
 */
#include "levels/play/last_play_level_status.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"

namespace lune {
namespace {

constexpr const char* kStatusKey = "LAST_PLAY_LEVEL_STATUS";
constexpr const char* kButterflyStatusKey = "LAST_SPECIAL_LEVEL_STATUS";
constexpr const char* kAnswerWrongKey = "LAST_FILL_WRONG_INFO";
constexpr const char* kExtraWordsKey = "LAST_FILL_EXTRA_WORD_INFO";
constexpr const char* kExtraWrongKey = "LAST_FILL_WRONG_INFO2";

constexpr int kLettersInAlphabet = 26;
constexpr int kLargestReportedCount = 0xFF;

const char* StatusKeyOf(int levelId) {
    return QZVLevelModel::Inst().GetLevel(levelId).IsButterfly() ? kButterflyStatusKey : kStatusKey;
}

/// The `count` fields that follow the level id in a stored record, all empty when nothing is stored. No value when
/// the record belongs to another level or has another shape.
std::optional<std::vector<std::string>> ReadFields(const char* key, int levelId, std::size_t count) {
    const std::string stored = Store().getStrDataByKey(key);
    if (stored.empty()) return std::vector<std::string>(count);

    std::vector<std::string> fields = Split(stored, ',');
    // For level 12 and two fields, "12,30,cat|dog" yields "30" and "cat|dog". A record that begins
    // with 13, or has one field more, yields no value.
    if (fields.size() != count + 1 || fields.front() != std::to_string(levelId)) return std::nullopt;
    fields.erase(fields.begin());
    return fields;
}

/// A damaged number counts as 0, since an error here would bar the level for good.
int CountIn(const std::string& text) {
    return std::max(TryParseInt(text).value_or(0), 0);
}

void AppendItems(const std::string& field, std::vector<std::string>& list) {
    if (field.empty()) return;
    for (std::string& item : Split(field, '|')) list.push_back(std::move(item));
}

void AppendItems(const std::string& field, std::vector<int>& list) {
    if (field.empty()) return;
    for (const std::string& item : Split(field, '|')) list.push_back(CountIn(item));
}

/// False when the stored record is not a list of this level.
template <typename Item>
bool LoadList(const char* key, int levelId, std::vector<Item>& list) {
    const auto fields = ReadFields(key, levelId, 1);
    if (fields) AppendItems(fields->front(), list);
    return fields.has_value();
}

template <typename Item>
void SaveList(const char* key, int levelId, const std::vector<Item>& list) {
    // Counts 0 and 2 of level 12 become "12,0|2". An empty list becomes the bare id, which
    // LoadList answers with false.
    Store().setStrDataByKey(key, fmt::format("{}{}{}", levelId, list.empty() ? "" : ",", fmt::join(list, "|")));
}

int& OpenSlot(std::vector<int>& counts) {
    return counts.empty() ? counts.emplace_back(0) : counts.back();
}

}  // namespace

void LastPlayLevelStatus::resetData() {
    mLevel = 0;
    mParam = 0;
    mAnswerList.clear();
}

void LastPlayLevelStatus::newLevel(int level) {
    QZVLevelModel& levels = QZVLevelModel::Inst();
    ClearReportLists();
    mIsValidData = true;
    // A replay of a finished level leaves the remembered level and its answers as they are.
    if (!levels.IsLevelFinished(level)) {
        resetData();
        mLevel = level;
        LoadData(level);
    }
    // Compared before the save, which may raise the stored maximum to this level: entering 42 with
    // 41 stored is a first play.
    mIsFirstPlay = levels.ReadMaxEnterLevel() < level;
    levels.TrySaveMaxEnterLevel(level);
}

// Appends to the lists, so they have to be empty beforehand, as newLevel sees to.
void LastPlayLevelStatus::LoadData(int levelId) {
    const auto status = ReadFields(StatusKeyOf(levelId), levelId, 2);
    if (!status) return;
    if (const std::string& param = status->front(); !param.empty()) {
        mLevel = levelId;
        mParam = CountIn(param);
        AppendItems(status->back(), mAnswerList);
    }

    // The report keys belong to the level left last, which may be the remembered level of the other kind.
    const bool hasWrongCounts = LoadList(kAnswerWrongKey, levelId, mFillWrongInfoList);
    // An answer closes one count and opens another, so two answers come with three counts. Fewer
    // counts than answers means that the lists do not belong together.
    if (mFillWrongInfoList.size() < mAnswerList.size()) {
        mIsValidData = false;
    } else if (hasWrongCounts && LoadList(kExtraWordsKey, levelId, mExtraWordList)) {
        LoadList(kExtraWrongKey, levelId, mFillWrongInfoList2);
    }
}

bool LastPlayLevelStatus::needRecoveryByLastPlay(int level) const {
    return level == mLevel && !QZVLevelModel::Inst().IsLevelFinished(level);
}

void LastPlayLevelStatus::saveData() const {
    if (!BelongsToLevelInPlay()) return;

    Transaction transaction;
    Store().setStrDataByKey(StatusKeyOf(mLevel), fmt::format("{},{},{}", mLevel, mParam, fmt::join(mAnswerList, "|")));
    SaveList(kAnswerWrongKey, mLevel, mFillWrongInfoList);
    if (mIsValidData) {
        SaveList(kExtraWordsKey, mLevel, mExtraWordList);
        SaveList(kExtraWrongKey, mLevel, mFillWrongInfoList2);
    }
}

void LastPlayLevelStatus::testResetData() {
    for (const char* key : {kStatusKey, kButterflyStatusKey}) Store().setStrDataByKey(key, "");
    resetData();
}

void LastPlayLevelStatus::Clear() {
    for (const char* key : {kStatusKey, kButterflyStatusKey, kAnswerWrongKey, kExtraWordsKey, kExtraWrongKey}) {
        Store().setStrDataByKey(key, "");
    }
    // The level id and the counter stay, so the level in play can still be recorded and saved
    // anew.
    mAnswerList.clear();
    ClearReportLists();
}

void LastPlayLevelStatus::updateParam(int param) {
    if (BelongsToLevelInPlay()) mParam = std::max(param, 0);
}

void LastPlayLevelStatus::fillRightWord(const std::string& answer) {
    // An answer is listed once, and not at all when the remembered level is not the one in play.
    // The count below closes either way.
    if (BelongsToLevelInPlay() && std::ranges::count(mAnswerList, answer) == 0) mAnswerList.push_back(answer);
    CloseWrongCount(mFillWrongInfoList);
}

void LastPlayLevelStatus::fillRightExtraWord(int wordIdx) {
    mExtraWordList.push_back(getCharByIdx(wordIdx));
    CloseWrongCount(mFillWrongInfoList2);
}

void LastPlayLevelStatus::fillWrongWord() {
    ++OpenSlot(mFillWrongTimesList);
}

std::string LastPlayLevelStatus::getCharByIdx(int idx) {
    // Index 25 gives z, 26 gives A and 51 gives Z; beyond that the codes are no letters.
    const int code = idx < kLettersInAlphabet ? 'a' + idx : 'A' + idx - kLettersInAlphabet;
    return std::string(1, static_cast<char>(code));
}

std::string LastPlayLevelStatus::getExtraWordOrder() const {
    if (!mIsValidData) return {};

    std::string order;
    // The counts end in an open slot that has no word yet, and taking the shorter length leaves it
    // out.
    for (std::size_t i = 0; i < std::min(mExtraWordList.size(), mFillWrongInfoList2.size()); ++i) {
        // The cap keeps the count at two digits: 300 is written as FF, not 12C.
        order += fmt::format("{}{:02X}", mExtraWordList[i], std::min(mFillWrongInfoList2[i], kLargestReportedCount));
    }
    return order;
}

bool LastPlayLevelStatus::BelongsToLevelInPlay() const {
    // Both ids start at 0, so without the first check an empty memory would pass for the level in
    // play.
    return mLevel != 0 && mLevel == QZVLevelManager::Inst().mCurrentLevelId;
}

void LastPlayLevelStatus::ClearReportLists() {
    mFillWrongInfoList.clear();
    mFillWrongInfoList2.clear();
    mExtraWordList.clear();
    mFillWrongTimesList.clear();
}

void LastPlayLevelStatus::CloseWrongCount(std::vector<int>& wrongInfo) {
    // Two wrong words and then an answer turn a fresh list into {2, 0}. If a bonus word follows at
    // once, its own list becomes {0, 0}, because the running count began anew with the answer.
    OpenSlot(wrongInfo) = OpenSlot(mFillWrongTimesList);
    wrongInfo.push_back(0);
    mFillWrongTimesList.push_back(0);
}

}  // namespace lune
