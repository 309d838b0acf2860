/*
 * Builds the level catalogue in memory from config rows: chapters, tuning values, hint drop bands,
 * levels and the links between neighbours. OnInit and reloadLevelCfg both go through
 * LoadCatalogue, which empties the old contents and fills them again in stages. Each level row
 * becomes an AnswerData that is numbered for display, filed under its chapter and stored by id.
 * ReplayNormalWithHardData lays hard rows over levels that are already loaded.
 */
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "core/config/game_config_helper.h"
#include "core/helper.h"
#include "core/storage/transaction.h"
#include "core/tools.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_config_helper.h"
#include "levels/catalogue/level_model.h"

namespace lune {
namespace {

/// Reads "low,high".
std::pair<int, int> ParseRange(const std::string& cell) {
    std::vector<int> bounds;
    QZVHelper::readNumList(cell, bounds);
    QZVTools::Assert(bounds.size() >= 2, "\"{0}\" is not a range of two integers", cell);
    return {bounds[0], bounds[1]};
}

/// Reads "low,high" or "low,max".
std::pair<int, int> ParseBand(const std::string& cell) {
    const std::vector<std::string> parts = Split(cell, ',');
    QZVTools::Assert(parts.size() >= 2, "format error");
    const auto low = TryParseInt(parts[0]);
    // "max" becomes the largest int, which leaves the band open at the top: "10,max" holds every
    // count from 10 up.
    const auto high = parts[1] == "max" ? std::numeric_limits<int>::max() : TryParseInt(parts[1]);
    QZVTools::Assert(low && high, "format error");
    return {*low, *high};
}

/// What a paying player is charged for the first, second, third and every later purchase in a level.
std::vector<int> VipPrices(int basePrice, const ConfigRow& extra) {
    // The list has four entries, the full price and three scaled ones. A factor missing from the
    // row counts as 1. PriceAfter repeats the last entry for later purchases.
    std::vector<int> prices{basePrice};
    for (const char* factor : {"VipHintDiamond1", "VipHintDiamond2", "VipHintDiamond3"}) {
        prices.push_back(ScalePrice(basePrice, extra.Float(factor, 1)));
    }
    return prices;
}

}  // namespace

Task QZVLevelModel::OnInit() {
    LoadCatalogue();
    co_return;
}

void QZVLevelModel::OnUnInit() {
    ClearCatalogue();
    mVipHintDiamondList.clear();
    mVipPickDiamondList.clear();
}

void QZVLevelModel::reloadLevelCfg() {
    LevelConfigHelper::Inst().reload();
    // LoadTotals may store several rebuilt totals, and the transaction spans them all.
    Transaction transaction;
    LoadCatalogue();
}

void QZVLevelModel::ReplayNormalWithHardData(bool isUpdateCategory) {
    for (const ConfigRow& row : LevelConfigHelper::Inst().Rows("LevelHardCfg")) {
        AnswerData hard = ReadLevelRow(row);
        // Display numbers are given out only by LoadLevels, so the hard row takes over the one of
        // the level it replaces. It has to be read before the entry is overwritten below.
        hard.ShowLevelId = GetLevel(hard.Id).ShowLevelId;
        if (isUpdateCategory) FileIntoCategory(hard);
        mAnswerDic[hard.Id] = std::move(hard);
    }
}

// The order matters: ReadLevelRow copies the step and time tuning into each level,
// FileIntoCategory asserts that the chapter is known, and LoadTotals needs both the levels and
// mExtraWordRewardCount.
void QZVLevelModel::LoadCatalogue() {
    ClearCatalogue();
    LoadCategories();
    LoadTuning();
    LoadHintDrops();
    LoadLevels();
    LinkLevels();
    LoadTotals();
}

void QZVLevelModel::ClearCatalogue() {
    mAnswerDic.clear();
    mCategoryLevelDic.clear();
    mCategoryDataDic.clear();
    mLevelRely.clear();
    mHintDropDataList.clear();
    // LoadLevels counts on from this value, so a reload that kept it would shift the display
    // numbers.
    mSpecialLevelCount = 0;
}

void QZVLevelModel::LoadCategories() {
    for (const ConfigRow& row : Config().Rows("CategoryCfg")) {
        const int id = row.Int("Id");
        mCategoryDataDic[id] = {.Id = id, .Desc = row.Str("Desc")};
    }
}

void QZVLevelModel::LoadTuning() {
    const ConfigRow etc = Config().Row("LevelEtcCfg");
    mSpecialDiamond = etc.Int("SpecialDiamond");
    mSpecialBonus = etc.Int("SpecialBonus");
    mAddTime = etc.Int("AddTime");
    mSubTime = etc.Int("SubTime");
    mSubStep = etc.Int("SubStep");

    const ConfigRow extra = Config().Row("ExtraCfg");
    mHintDiamond = extra.Int("HintDiamond", 5);
    mPickDiamond = extra.Int("PickDiamond", 70);
    mExtraWordRewardCount = extra.Int("ExtraWordRewardCount", 5);
    mExtraWordDiamond = extra.Int("ExtraWordDiamond");
    mExtraWordShareDiamond = extra.Int("ExtraWordShareDiamond");
    mVipHintDiamondList = VipPrices(mHintDiamond, extra);
    mVipPickDiamondList = VipPrices(mPickDiamond, extra);

    const ConfigRow discount = Config().Row("HintDiscountCfg");
    mHintDiscountData = {.mDiscount = discount.Float("Discount", 1), .mLimitTime = discount.Int("LimitTime", 48)};
}

void QZVLevelModel::LoadHintDrops() {
    // Row order is kept, and GetHintDropData takes the first band that fits, so it decides between
    // overlapping bands.
    for (const ConfigRow& row : Config().Rows("HintDiamondDropCfg")) {
        HintDropData drop{.Id = row.Int("Id"), .Probability = row.Float("Probability")};
        std::tie(drop.NormalDropMin, drop.NormalDropMax) = ParseRange(row.Str("NormalDrop"));
        std::tie(drop.VipDropMin, drop.VipDropMax) = ParseRange(row.Str("VipDrop"));
        std::tie(drop.HintCountRangeMin, drop.HintCountRangeMax) = ParseBand(row.Str("HintCount"));
        mHintDropDataList.push_back(drop);
    }
}

void QZVLevelModel::LoadLevels() {
    for (const ConfigRow& row : LevelConfigHelper::Inst().Rows("LevelCfg")) {
        AnswerData level = ReadLevelRow(row);
        QZVTools::Assert(!mAnswerDic.contains(level.Id), "LevelCfg holds level {0} twice", level.Id);
        // Butterfly levels have a numbering of their own, and the others close the gaps they
        // leave. If only level 3 of 1 to 4 is a butterfly level, it shows as 1 and level 4 shows
        // as 4 - 1 = 3. This relies on rows coming in ascending id order.
        level.ShowLevelId = level.IsButterfly() ? ++mSpecialLevelCount : level.Id - mSpecialLevelCount;
        FileIntoCategory(level);
        mAnswerDic[level.Id] = std::move(level);
    }
}

AnswerData QZVLevelModel::ReadLevelRow(const ConfigRow& row) const {
    const int id = row.Int("I");
    // Step and time bonus are rolled separately from this one range, once per row read, so they
    // stay fixed until the row is read again. The default "30,60" leads to Range(30, 61).
    const auto [fewestBonus, mostBonus] = ParseRange(row.Str("B", "30,60"));
    return {
        .Id = id,
        .Word = row.Str("W"),
        .LevelType = row.Enum<QZVLevelType>("T"),
        .PreLevel = id - 1,
        .LimitStep = row.Int("L"),
        .AddStep = row.Int("A"),
        .SubStep = mSubStep,
        .StepBonus = Random::Range(fewestBonus, mostBonus + 1),
        .LimitTime = row.Int("M"),
        .AddTime = mAddTime,
        .SubTime = mSubTime,
        .TimeBonus = Random::Range(fewestBonus, mostBonus + 1),
        .Category = row.Int("C"),
        .SpecialDiamond = mSpecialDiamond,
        .SpecialBonus = mSpecialBonus,
        .RewardWord = row.Str("R"),
        .AnswerList = Split(row.Str("O"), ','),
        .UnCommAnswerList = Split(row.Str("U"), ','),
        .CookPoint = row.Int("Z"),
    };
}

void QZVLevelModel::FileIntoCategory(const AnswerData& level) {
    const auto category = mCategoryDataDic.find(level.Category);
    QZVTools::Assert(category != mCategoryDataDic.end(), "Level {0} names chapter {1}, which CategoryCfg lacks",
                     level.Id, level.Category);

    std::vector<int>& ids = mCategoryLevelDic[level.Category];
    // A hard row has the id of a level that may already be filed here, so the check keeps it from
    // being listed twice.
    if (std::ranges::find(ids, level.Id) == ids.end()) ids.push_back(level.Id);
    if (!level.IsButterfly()) {
        // Holds the longest word of the chapter, measured in bytes. Butterfly levels do not count
        // towards it.
        int& maxAlphabet = category->second.MaxAlphabet;
        maxAlphabet = std::max(maxAlphabet, static_cast<int>(level.Word.size()));
    }
}

void QZVLevelModel::LinkLevels() {
    for (const auto& [id, level] : mAnswerDic) {
        // Level 5 gets 4 as its predecessor, and level 4 gets 5 as a successor; level 1 has
        // PreLevel 0 and so no predecessor. The lookup of the neighbour may insert an entry, so
        // links is not touched after it.
        LevelRely& links = mLevelRely[id];
        if (level.PreLevel > 0) {
            links.PreLevelList.push_back(level.PreLevel);
            mLevelRely[level.PreLevel].NextLevelList.push_back(id);
        }
    }
}

}  // namespace lune
