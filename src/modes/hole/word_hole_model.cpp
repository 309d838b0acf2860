/*
 * Turns a round number into words by walking the configuration lists: the round finds its group,
 * the group draws a box, and the box draws a word set whose right and wrong words are then split
 * out. OnInit checks the lists first, and the lookups lean on that: they unwrap ranges without
 * testing them and use ids as row positions. The player's best score and guide flag are kept in
 * the synced store under fixed keys.
 */
#include "modes/hole/word_hole_model.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "modes/hole/word_lists.h"
#include "modes/little_game_model.h"

namespace lune {
namespace {

constexpr const char* kHoleBestScoreKey = "HoleModeBestScore";
constexpr const char* kHoleGuideKey = "HoleModeGuide";
constexpr float kDefaultRate = 0.1f;

/// Both ends belong to it.
struct IdRange {
    int first;
    int last;

    bool Holds(int id) const { return id >= first && id <= last; }
    // Ids count from 1, so 3 to 7 fits a list of seven rows or more, while 0 to 4 fits none.
    bool Addresses(int rowCount) const { return 1 <= first && first <= last && last <= rowCount; }
    // The +1 lets the last id be drawn too.
    int Draw() const { return Random::Range(first, last + 1); }
};

/// Reads "first,last"; no value for any other shape, or for a range that runs backwards.
std::optional<IdRange> RangeIn(const ConfigRow& row, std::string_view column) {
    const std::vector<std::string> ends = Split(row.Str(column), ',');
    if (ends.size() < 2) return std::nullopt;
    const auto first = TryParseInt(ends[0]);
    const auto last = TryParseInt(ends[1]);
    if (!first || !last || *last < *first) return std::nullopt;
    return IdRange{*first, *last};
}

IdRange WordSetsOf(const ConfigRow& box) {
    // A box that gives neither column holds just word set 1.
    return {box.Int("Min", 1), box.Int("Max", 1)};
}

std::optional<ConfigRow> FindGroup(std::string_view column, int id) {
    for (const ConfigRow& group : kGroupCfg.Rows()) {
        // CheckGroups has made sure that the ranges parse, so unwrapping is expected to succeed.
        // Where ranges overlap, the earlier group wins.
        if (RangeIn(group, column).value().Holds(id)) return group;
    }
    return std::nullopt;
}

/// Only the letters A to Z have pictures.
bool IsSpeltInLetters(const std::string& word) {
    return !word.empty() && std::ranges::all_of(ToUpper(word), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void CheckWordCounts() {
    for (const ConfigRow& row : kWordCountCfg.Rows()) {
        row.Require(row.Float("Rate", kDefaultRate) >= 0, "Rate is negative");
        row.Require(row.Int("Count", kDefaultWordCount) >= 1, "Count is below 1");
    }
}

void CheckGroups() {
    const int boxCount = kBoxCountCfg.RowCount();
    // Group 1 is the fallback for rounds outside every range, so it has to exist. The row object
    // can be made even for an empty list, which lets the error name it.
    kGroupCfg.RowOfId(1).Require(kGroupCfg.RowCount() > 0, "the first group is missing");
    for (const ConfigRow& row : kGroupCfg.Rows()) {
        // GetGroupIdByRound returns the Id column, but RowOfId looks rows up by position, so the
        // two must agree.
        row.Require(row.Int("Id", 1) == row.Index() + 1, "Id is not the row's number counted from 1");
        for (const std::string column : {"LevelRange", "RoundRange", "BoxRange"}) {
            row.Require(RangeIn(row, column).has_value(), column + " is not a range such as 3,7");
        }
        // Comes after the loop, which has already required BoxRange to parse.
        row.Require(RangeIn(row, "BoxRange")->Addresses(boxCount), "BoxRange names a missing box");
    }
}

void CheckBoxes() {
    const int setCount = kHoleWordCfg.RowCount();
    for (const ConfigRow& row : kBoxCountCfg.Rows()) {
        // GetBoxWordId draws any id from this range, so both ends must be real rows.
        row.Require(WordSetsOf(row).Addresses(setCount), "Min to Max is no range of word sets");
    }
}

void CheckWordSets() {
    for (const ConfigRow& row : kHoleWordCfg.Rows()) {
        const std::vector<std::string> right = Split(row.Str("R"), ',');
        const std::vector<std::string> wrong = Split(row.Str("W"), ',');
        row.Require(std::ranges::all_of(right, IsSpeltInLetters), "R is not a list of words");
        row.Require(std::ranges::all_of(wrong, IsSpeltInLetters), "W is not a list of words");
        // A dropped word is judged by its text alone, so a word in both lists could not be told
        // apart as right or wrong.
        row.Require(std::ranges::find_first_of(right, wrong) == right.end(), "R and W share a word");
    }
}

}  // namespace

Task QZVWordHoleModel::OnInit() {
    CheckWordCounts();
    CheckGroups();
    CheckBoxes();
    CheckWordSets();
    co_return;
}

int QZVWordHoleModel::GetWordCount() const {
    std::vector<int> weights;
    for (const ConfigRow& row : kWordCountCfg.Rows()) {
        // A rate of 0.25 becomes a weight of 25. Rates below 0.01 round down to 0.
        weights.push_back(static_cast<int>(std::floor(row.Float("Rate", kDefaultRate) * 100)));
    }
    // The weights are in row order and the drawn index counts from 0, hence the +1 to make it an
    // id.
    return kWordCountCfg.RowOfId(QZVHelper::GetRandomByWeight(weights) + 1).Int("Count", kDefaultWordCount);
}

int QZVWordHoleModel::GetFirstRoundByLevel(int levelId) const {
    const auto group = FindGroup("LevelRange", levelId);
    // A level outside every group's range starts at round 1.
    return group ? RangeIn(*group, "RoundRange").value().first : 1;
}

int QZVWordHoleModel::GetGroupIdByRound(int roundId) const {
    const auto group = FindGroup("RoundRange", roundId);
    // Rounds past the last range fall back to the first group rather than failing.
    return group ? group->Int("Id", 1) : 1;
}

int QZVWordHoleModel::GetBoxIdByGroupId(int groupId) const {
    return RangeIn(kGroupCfg.RowOfId(groupId), "BoxRange").value().Draw();
}

int QZVWordHoleModel::GetBoxWordId(int boxId) const {
    return WordSetsOf(kBoxCountCfg.RowOfId(boxId)).Draw();
}

int QZVWordHoleModel::GetBoxWordIdByRound(int roundId) const {
    // Two random draws are made here, first the box and then the set. A caller that needs matching
    // right and wrong words must keep the id and use it for both.
    return GetBoxWordId(GetBoxIdByGroupId(GetGroupIdByRound(roundId)));
}

void QZVWordHoleModel::GetWordIdRange(int roundId, int& minId, int& maxId) const {
    // The range is that of one freshly drawn box, not of the whole group, so two calls for the
    // same round can differ.
    const IdRange sets = WordSetsOf(kBoxCountCfg.RowOfId(GetBoxIdByGroupId(GetGroupIdByRound(roundId))));
    minId = sets.first;
    maxId = sets.last;
}

std::vector<std::string> QZVWordHoleModel::GetRightWords(int wordId) const {
    return Split(kHoleWordCfg.RowOfId(wordId).Str("R"), ',');
}

std::vector<std::string> QZVWordHoleModel::GetWrongWords(int wordId) const {
    return Split(kHoleWordCfg.RowOfId(wordId).Str("W"), ',');
}

int QZVWordHoleModel::ReadBestScore() const {
    return Store().getIntDataByKey(kHoleBestScoreKey);
}

void QZVWordHoleModel::SaveBestScore(int score) {
    Store().setIntDataByKey(kHoleBestScoreKey, score);
}

bool QZVWordHoleModel::ReadIsGuideFinish() const {
    return Store().getBoolDataByKey(kHoleGuideKey);
}

void QZVWordHoleModel::SaveIsGuideFinish(bool isFinish) {
    Store().setBoolDataByKey(kHoleGuideKey, isFinish);
}

int QZVWordHoleModel::GetNextChallengeLevel(int levelId) const {
    return QZVLittleGameModel::Inst().GetNextChallengeLevel(levelId);
}

}  // namespace lune
