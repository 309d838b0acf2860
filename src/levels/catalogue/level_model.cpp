/*
 * Answers lookups in the level catalogue by level or chapter id. Getters built on Find give null
 * or 0 for an unknown id, while those built on Require raise an error. The chapter sums walk the
 * list from GetCategoryLevel and add up points level by level.
 */
#include "levels/catalogue/level_model.h"

#include <algorithm>

#include "core/tools.h"

namespace lune {
namespace {

template <typename Value>
const Value* Find(const std::map<int, Value>& table, int id) {
    const auto found = table.find(id);
    // Points into the map itself: adding other entries leaves it valid, clearing the table does
    // not.
    return found == table.end() ? nullptr : &found->second;
}

template <typename Value>
const Value& Require(const std::map<int, Value>& table, const char* kind, int id) {
    const Value* value = Find(table, id);
    // The dereference below relies on Assert not returning for null.
    QZVTools::Assert(value != nullptr, "There is no {0} {1}", kind, id);
    return *value;
}

}  // namespace

const AnswerData* QZVLevelModel::GetAnswerData(int id) const {
    return Find(mAnswerDic, id);
}

const AnswerData& QZVLevelModel::GetLevel(int id) const {
    return Require(mAnswerDic, "level", id);
}

const LevelRely* QZVLevelModel::GetLevelRely(int levelId) const {
    return Find(mLevelRely, levelId);
}

int QZVLevelModel::GetLevelCookPoint(int levelId) const {
    const AnswerData* level = GetAnswerData(levelId);
    return level ? level->CookPoint : 0;
}

const LevelCategoryData& QZVLevelModel::GetCategoryData(int categoryId) const {
    return Require(mCategoryDataDic, "chapter", categoryId);
}

const std::vector<int>& QZVLevelModel::GetCategoryLevel(int categoryId) const {
    return Require(mCategoryLevelDic, "chapter", categoryId);
}

int QZVLevelModel::GetCategoryLevelCount(int categoryId) const {
    return static_cast<int>(GetCategoryLevel(categoryId).size());
}

int QZVLevelModel::GetCategoryMaxLevel(int categoryId) const {
    // Takes the last id in list order, not the greatest, and needs a chapter with at least one
    // level.
    return GetCategoryLevel(categoryId).back();
}

int QZVLevelModel::getLevelCategory(int levelId) const {
    return GetLevel(levelId).Category;
}

int QZVLevelModel::getLevelIdxInCategory(int category, int levelId) const {
    const std::vector<int>& ids = GetCategoryLevel(category);
    const auto found = std::ranges::find(ids, levelId);
    // For levels 11, 12, 13, id 13 gives 2, while 11 and an id from elsewhere both give 0.
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

int QZVLevelModel::GetMaxCategoryCookPoint(int category) const {
    int points = 0;
    for (const int id : GetCategoryLevel(category)) points += GetLevelCookPoint(id);
    return points;
}

int QZVLevelModel::GetCurCategoryCookPoint(int category) const {
    int points = 0;
    for (const int id : GetCategoryLevel(category)) {
        // With points 5, 3, 4 and the first two levels finished, the sum is 8 of a possible 12.
        if (IsLevelFinished(id)) points += GetLevelCookPoint(id);
    }
    return points;
}

}  // namespace lune
