#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "modes/mode_type.h"

namespace lune {

/// A picture of the find mode. Its template is "Prefabs/FindMode/" + Id.
struct FindModeData {
    int Id = 0;
    std::vector<int> GroupIdList;  ///< One for each child of the template, in order.
    std::vector<std::string> WrongWordList;
};

/// What may stand in one place of a picture. Each word has its own sprites.
struct WordGroupData {
    int Id = 0;
    std::vector<std::string> WordList;
};

/// How hard one question is. A limit of 0 seconds or less means no countdown.
struct FindModeLevelData {
    int Id = 0;
    int LimitTime = 0;
    int ChallengeLimitTime = 0;
    int ChallengeLimitTime1 = 0;
    int ChallengeLimitTime2 = 0;
    int RightNum = 2;
    int WrongNum = 2;
};

/// The find mode's pictures, words and question limits, and what it saves.
class QZVFindModeModel : public QZVIModule, public Singleton<QZVFindModeModel> {
public:
    static constexpr const char* FINDMODE_CONFIG_NAME = "FindModeCfg";
    static constexpr const char* WORDGROUP_CONFIG_NAME = "WordGroupCfg";
    static constexpr const char* FINDMODE_LEVEL_CONFIG_NAME = "LevelFindModeCfg";

    /// Refuses malformed lists, naming the list and the row.
    Task OnInit() override;
    void OnUnInit() override;

    /// In row order.
    std::vector<int> GetPictureIdList() const;
    /// These three give null for an unknown id.
    const FindModeData* GetPictureData(int picId) const;
    const WordGroupData* GetGroupData(int groupId) const;
    const FindModeLevelData* GetLevelData(int id) const;
    const std::vector<int>& GetGroupWordWeightList() const { return mGroupWordWeightList; }

    /// Questions count from 0; those past the list repeat its last row.
    int GetLimitTime(SubModeType subMode, int questionNum) const;
    int GetRightWordNum(int questionNum) const { return QuestionRow(questionNum).RightNum; }
    int GetWrongWrodNum(int questionNum) const { return QuestionRow(questionNum).WrongNum; }

    int ReadBestScore() const;
    void SaveBestScore(int score);
    /// The shown number of the next level with a challenge, or -1.
    int GetNextChallengeLevel(int levelId) const;

    int ReadFindModeEnterCntToday(SubModeType type);
    void SaveFindModeEnterCntToday(SubModeType type, int count);
    void IncFindModeEnterCntToday(SubModeType type);

private:
    void LoadGroups();
    void LoadQuestions();
    void LoadPictures();
    const FindModeLevelData& QuestionRow(int questionNum) const;

    std::vector<FindModeData> mModeDataDic;  ///< In row order.
    std::map<int, WordGroupData> mGroupDataDic;
    std::map<int, FindModeLevelData> mLevelDataDic;
    std::vector<int> mGroupWordWeightList;
};

}  // namespace lune
