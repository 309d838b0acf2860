/*
 * Reads three config lists into memory at start-up and answers lookups on them for the rest of the
 * find mode. Loading goes from word groups to questions to pictures, because each picture is
 * checked against the groups and against the most right words that a question asks for. Rows that
 * break a rule are refused while loading, so later lookups such as QuestionRow can rely on the
 * lists. The best score and the daily opening counts are kept in storage instead, and are read or
 * written on each call.
 */
#include "modes/find/find_mode_model.h"

#include <algorithm>

#include "core/config/game_config_helper.h"
#include "core/storage/daily_counter.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "modes/little_game_model.h"
#include "services/abtest/ab_test_model.h"

namespace lune {
namespace {

// Bounds the words of a group and also sizes the weight list in OnInit, so a group cannot have
// more words than there are weights.
constexpr int kMaxNumberedColumns = 30;
constexpr int kGroupWordWeight = 30;
constexpr const char* kBestScoreKey = "FindModeBestScore";

/// The columns `prefix`1, `prefix`2, ... up to the first empty one.
std::vector<std::string> ReadWords(const ConfigRow& row, const std::string& prefix) {
    std::vector<std::string> words;
    // A gap ends the list: with R1 and R2 filled, R3 empty and R4 filled, the result is the words
    // of R1 and R2.
    for (int n = 1; n <= kMaxNumberedColumns; ++n) {
        std::string word = row.Str(prefix + std::to_string(n));
        if (word.empty()) break;
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<int> ReadGroupIds(const ConfigRow& row) {
    std::vector<int> ids;
    for (int n = 1; n <= kMaxNumberedColumns; ++n) {
        const int id = row.Int("G" + std::to_string(n), -1);
        // Zero is a valid group id; the fallback of -1, or another negative number, ends the list.
        if (id < 0) break;
        ids.push_back(id);
    }
    return ids;
}

template <class Record>
const Record* FindById(const std::map<int, Record>& records, int id) {
    // The pointer leads into the map itself. Adding other records leaves it valid, but OnUnInit's
    // clearing does not.
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

DailyCounter OpeningsToday(SubModeType type) {
    // The enum's number becomes part of both storage keys, which keeps the sub-modes' counts
    // apart. Renumbering SubModeType would attach saved counts to the wrong sub-mode.
    const std::string way = std::to_string(static_cast<int>(type));
    return {"FindModeEnterCntTodayKey" + way, "FindModeEnterDateTmp" + way};
}

}  // namespace

Task QZVFindModeModel::OnInit() {
    // Equal weights for each possible word position; RandomWordOf shortens its own copy to the
    // size of the group.
    mGroupWordWeightList.assign(kMaxNumberedColumns, kGroupWordWeight);
    LoadGroups();
    LoadQuestions();
    LoadPictures();
    co_return;
}

void QZVFindModeModel::OnUnInit() {
    // Without this clearing, a second OnInit would meet its own earlier records and fail the
    // checks for repeated ids. The weight list can stay, as OnInit assigns it afresh.
    mModeDataDic.clear();
    mGroupDataDic.clear();
    mLevelDataDic.clear();
}

void QZVFindModeModel::LoadGroups() {
    for (const ConfigRow& row : Config().Rows(WORDGROUP_CONFIG_NAME)) {
        const WordGroupData group{row.Int("Id"), ReadWords(row, "R")};
        // Checked before emplace, which would otherwise keep the earlier group and drop this one
        // silently.
        row.Require(!GetGroupData(group.Id), "an earlier row has the same Id");
        row.Require(!group.WordList.empty(), "the group has no words");
        mGroupDataDic.emplace(group.Id, group);
    }
}

void QZVFindModeModel::LoadQuestions() {
    const std::vector<ConfigRow> rows = Config().Rows(FINDMODE_LEVEL_CONFIG_NAME);
    QZVTools::Assert(!rows.empty(), "{0} has no rows", FINDMODE_LEVEL_CONFIG_NAME);
    for (const ConfigRow& row : rows) {
        const FindModeLevelData question{.Id = row.Int("Id"),
                                         .LimitTime = row.Int("LimitTime"),
                                         .ChallengeLimitTime = row.Int("CLimitTime"),
                                         .ChallengeLimitTime1 = row.Int("CLimitTime1"),
                                         .ChallengeLimitTime2 = row.Int("CLimitTime2"),
                                         .RightNum = row.Int("RightNum", 2),
                                         .WrongNum = row.Int("WrongNum", 2)};
        // Together with the check for repeats, this leaves no gaps: three accepted rows must have
        // the ids 1, 2 and 3. QuestionRow depends on that when it turns a question number into an
        // id.
        row.Require(question.Id >= 1 && question.Id <= std::ssize(rows),
                    "the ids must run from 1 to the number of rows");
        row.Require(!GetLevelData(question.Id), "an earlier row has the same Id");
        row.Require(question.RightNum > 0 && question.WrongNum >= 0, "RightNum or WrongNum is too small");
        mLevelDataDic.emplace(question.Id, question);
    }
}

void QZVFindModeModel::LoadPictures() {
    // A picture may be drawn for any question, so each must have enough groups for the most
    // demanding one. If the largest RightNum is 4, a picture with 3 groups is refused.
    int mostRightWords = 0;
    for (const auto& [id, question] : mLevelDataDic) mostRightWords = std::max(mostRightWords, question.RightNum);

    for (const ConfigRow& row : Config().Rows(FINDMODE_CONFIG_NAME)) {
        FindModeData picture{row.Int("Id"), ReadGroupIds(row), ReadWords(row, "E")};
        row.Require(!GetPictureData(picture.Id), "an earlier row has the same Id");
        row.Require(std::ssize(picture.GroupIdList) >= mostRightWords, "it has fewer objects than a question asks for");
        // ChooseWords dereferences the group of each id without a null test, so an unknown id has
        // to be stopped here.
        for (const int groupId : picture.GroupIdList)
            row.Require(GetGroupData(groupId), "it names an unknown word group");
        mModeDataDic.push_back(std::move(picture));
    }
    QZVTools::Assert(!mModeDataDic.empty(), "{0} has no rows", FINDMODE_CONFIG_NAME);
}

std::vector<int> QZVFindModeModel::GetPictureIdList() const {
    std::vector<int> ids;
    for (const FindModeData& picture : mModeDataDic) ids.push_back(picture.Id);
    return ids;
}

const FindModeData* QZVFindModeModel::GetPictureData(int picId) const {
    // The pictures are in a vector to keep their row order, hence the linear search.
    const auto found = std::ranges::find(mModeDataDic, picId, &FindModeData::Id);
    return found == mModeDataDic.end() ? nullptr : &*found;
}

const WordGroupData* QZVFindModeModel::GetGroupData(int groupId) const {
    return FindById(mGroupDataDic, groupId);
}

const FindModeLevelData* QZVFindModeModel::GetLevelData(int id) const {
    return FindById(mLevelDataDic, id);
}

const FindModeLevelData& QZVFindModeModel::QuestionRow(int questionNum) const {
    // Question 0 uses id 1. With 20 rows, question 25 gives min(26, 20) and so uses row 20. A
    // negative number would make at() throw.
    return mLevelDataDic.at(std::min(questionNum + 1, static_cast<int>(mLevelDataDic.size())));
}

int QZVFindModeModel::GetLimitTime(SubModeType subMode, int questionNum) const {
    const FindModeLevelData& row = QuestionRow(questionNum);
    if (subMode == SubModeType::eNormal) return row.LimitTime;
    // Outside the normal sub-mode the test group picks the column: 0 takes CLimitTime, 1 takes
    // CLimitTime1, and other values take CLimitTime2.
    const int group = QZVABTestModel::Inst().GetFindModeChallengeTimeABTest();
    return group == 0 ? row.ChallengeLimitTime : group == 1 ? row.ChallengeLimitTime1 : row.ChallengeLimitTime2;
}

int QZVFindModeModel::ReadBestScore() const {
    return Store().getIntDataByKey(kBestScoreKey);
}

void QZVFindModeModel::SaveBestScore(int score) {
    Store().setIntDataByKey(kBestScoreKey, score);
}

int QZVFindModeModel::GetNextChallengeLevel(int levelId) const {
    return QZVLittleGameModel::Inst().GetNextChallengeLevel(levelId);
}

int QZVFindModeModel::ReadFindModeEnterCntToday(SubModeType type) {
    return OpeningsToday(type).Read();
}

void QZVFindModeModel::SaveFindModeEnterCntToday(SubModeType type, int count) {
    OpeningsToday(type).Save(count);
}

void QZVFindModeModel::IncFindModeEnterCntToday(SubModeType type) {
    OpeningsToday(type).Increment();
}

}  // namespace lune
