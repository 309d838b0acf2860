#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "levels/catalogue/answer_data.h"
#include "levels/catalogue/hint_data.h"

namespace lune {

class ConfigRow;

/// The level catalogue, its tuning, and the player's stored progress through it.
/// Unless said otherwise, a level or chapter id outside the catalogue raises an error.
class QZVLevelModel : public QZVIModule, public Singleton<QZVLevelModel> {
public:
    Task OnInit() override;
    void OnUnInit() override;
    /// Reads the level file again and rebuilds the catalogue from it.
    void reloadLevelCfg();
    /// Puts each row of the hard list in place of the level of the same id.
    void ReplayNormalWithHardData(bool isUpdateCategory);

    // The catalogue.

    /// Null for an id outside the catalogue.
    const AnswerData* GetAnswerData(int id) const;
    /// The record of a level that must exist.
    const AnswerData& GetLevel(int id) const;
    int GetTotalLevelCount() const { return static_cast<int>(mAnswerDic.size()); }
    /// Null for an id outside the catalogue.
    const LevelRely* GetLevelRely(int levelId) const;
    /// 0 for an id outside the catalogue.
    int GetLevelCookPoint(int levelId) const;

    int GetCategoryCount() const { return static_cast<int>(mCategoryLevelDic.size()); }
    const LevelCategoryData& GetCategoryData(int categoryId) const;
    const std::vector<int>& GetCategoryLevel(int categoryId) const;
    const std::map<int, std::vector<int>>& GetAllCategoryLevel() const { return mCategoryLevelDic; }
    int GetCategoryLevelCount(int categoryId) const;
    /// The level that ends the chapter.
    int GetCategoryMaxLevel(int categoryId) const;
    bool IsChapterEnd(int levelId) const { return GetCategoryMaxLevel(getLevelCategory(levelId)) == levelId; }
    int getLevelCategory(int levelId) const;
    /// 0 when the level is not in the chapter.
    int getLevelIdxInCategory(int category, int levelId) const;
    int GetMaxCategoryCookPoint(int category) const;
    int GetCurCategoryCookPoint(int category) const;

    // Progress.

    /// The highest finished level that is not a butterfly level; those have a state each.
    int ReadFinishLevel() const;
    void SaveFinishLevel(int levelId);
    int ReadSpecialLevelState(int levelId) const;
    /// Every call also counts one more butterfly level as passed.
    void SaveSpecialLevelState(int levelId, int state);
    bool IsLevelFinished(int levelId) const;
    /// The level that Play opens.
    int getFirstEnterLevel() const;
    /// Marks the levels below `level` as passed.
    void unlockLevel(int level);

    int ReadMaxEnterLevel();
    void SaveMaxEnterLevel(int level);
    void TrySaveMaxEnterLevel(int level);
    /// The finished level as it stood at today's first call.
    int GetLastDayMaxLevel();

    void IncTotalCookPoint(int levelId);
    void IncTotalGragonflyNum(int num);

    // Bonus words, the jar and the reward word.

    /// The bonus words found in a level. The list stays valid for the run and follows later finds.
    const std::vector<std::string>& ReadFinishExtraWord(int levelId);
    /// False when the word was found before.
    bool TryAppendFinishExtraWord(int levelId, const std::string& extraWord);
    /// The words in the jar now.
    int ReadTotalFinishExtraWord() const;
    void SaveTotalFinishExtraWord(int total);
    void AddExtraWord(const std::string& extraWord);
    /// Trades one jarful of words for its diamonds, if there is one.
    void GetExtraWordRewardDiamond();
    int ReadRewardWordState(int levelId) const;
    void SaveRewardWordState(int levelId, int state);

    std::string ReadAlphabetOrder(const std::string& word) const;
    void SaveAlphabetOrder(const std::string& word, const std::string& order);

    // Counters of the level report.

    int ReadUseHintCount(int levelId) const { return kHints.Read(levelId); }
    void SaveUseHintCount(int levelId, int count) { kHints.Save(levelId, count); }
    void IncUseHintCount(int levelId) { kHints.Increment(levelId); }
    int ReadUseShuffleCount(int levelId) const { return kShuffles.Read(levelId); }
    void SaveUseShuffleCount(int levelId, int count) { kShuffles.Save(levelId, count); }
    void IncUseShuffleCount(int levelId) { kShuffles.Increment(levelId); }
    int ReadQuitLevelCount(int levelId) const { return kQuits.Read(levelId); }
    void SaveQuitLevelCount(int levelId, int count) { kQuits.Save(levelId, count); }
    void IncQuitLevelCount(int levelId) { kQuits.Increment(levelId); }
    int ReadHomeQuitLevelCount(int levelId) const { return kHomeQuits.Read(levelId); }
    void SaveHomeQuitLevelCount(int levelId, int count) { kHomeQuits.Save(levelId, count); }
    void IncHomeQuitLevelCount(int levelId) { kHomeQuits.Increment(levelId); }

    // Hints and pick-ups.

    bool ReadHasUseHint() const;
    void SaveHasUseHint(bool hasUsed);
    bool ReadHasUsePickup() const;
    void SaveHasUsePickup(bool hasUsed);
    int ReadUseHintToday();
    void SaveUseHintToday(int hintCount);

    /// UTC seconds; 0 when no discount window was ever opened.
    std::int64_t ReadHintDiscountStartTime() const;
    void SaveHintDiscountStartTime(std::int64_t startTime);
    bool IsHintDiscount() const;
    const HintDiscountData& GetHintDiscountData() const { return mHintDiscountData; }

    /// A paying player's price after that many purchases in one visit of a level.
    int GetVipHintDiamond(int hintCount) const;
    int GetVipPickDiamond(int pickCount) const;
    /// The band that holds today's hint count, or null.
    const HintDropData* GetHintDropData(int hintCount) const;

    const int mChapterFinishDiamond = 8;
    HintDiscountData mHintDiscountData;
    int mHintDiamond = 0;
    int mPickDiamond = 0;
    int mExtraWordRewardCount = 0;  ///< Words that fill the jar.
    int mExtraWordDiamond = 0;
    int mExtraWordShareDiamond = 0;

    // The totals that quests read, kept equal to their stored keys.
    int mTotalCookPoint = 0;
    int mTotalPassSpecialLevelTimes = 0;
    int mTotalGetGragonflyNum = 0;
    int mTotalFillCandyJarTimes = 0;

    // Purchases in this visit of a level; the level logic resets them.
    int mHintCountInLevel = 0;
    int mPickupCountInLevel = 0;

private:
    /// A count that is stored once for every level.
    struct LevelCounter {
        const char* keyFormat;

        int Read(int levelId) const;
        void Save(int levelId, int count) const;
        void Increment(int levelId) const { Save(levelId, Read(levelId) + 1); }
    };
    static constexpr LevelCounter kHints{"use_hint_count_{0}"};
    static constexpr LevelCounter kShuffles{"use_shuffle_count_{0}"};
    static constexpr LevelCounter kQuits{"quit_level_count_{0}"};
    static constexpr LevelCounter kHomeQuits{"home_quit_level_count_{0}"};

    void LoadCatalogue();
    void ClearCatalogue();
    void LoadCategories();
    void LoadTuning();
    void LoadHintDrops();
    void LoadLevels();
    AnswerData ReadLevelRow(const ConfigRow& row) const;
    void FileIntoCategory(const AnswerData& level);
    void LinkLevels();
    void LoadTotals();
    /// The answers that a butterfly level adds to those of the level before it.
    int CountButterflies(const AnswerData& level) const;

    int mSpecialLevelCount = 0;
    std::map<int, AnswerData> mAnswerDic;
    std::map<int, std::vector<int>> mCategoryLevelDic;
    std::map<int, LevelCategoryData> mCategoryDataDic;
    std::map<int, LevelRely> mLevelRely;
    std::map<int, std::vector<std::string>> mFinishExtraWordCache;
    std::vector<HintDropData> mHintDropDataList;
    std::vector<int> mVipHintDiamondList;
    std::vector<int> mVipPickDiamondList;
    int mSpecialDiamond = 0;
    int mSpecialBonus = 0;
    int mAddTime = 0;
    int mSubTime = 0;
    int mSubStep = 0;
};

}  // namespace lune
