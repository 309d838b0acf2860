/*
 * Answers questions about the side modes from one configuration table: limits, unlock levels,
 * rewards and which mode challenges the player at a level. OnInit checks the table and caches the
 * challenge levels and weights, which the challenge draw uses; the other settings are looked up in
 * the table on each call. Daily entry counts and the challenge flags of levels live in saved
 * storage, under keys built from the mode's number or the level's id.
 */
#include "modes/little_game_model.h"

#include <algorithm>
#include <optional>

#include "core/config/game_config_helper.h"
#include "core/helper.h"
#include "core/storage/daily_counter.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"
#include "services/abtest/ab_test_model.h"

namespace lune {
namespace {

constexpr int kLevelsBetweenChallenges = 10;
constexpr int kLastDigitOfChallenges = 6;
constexpr int kChallengeLookAhead = 39;

/// Pays a diamond for every `divisor` points of the score up to `bound`. A bound of 0 takes all that is left.
struct RewardSlice {
    int bound;
    int divisor;
};

/// Reads "bound,divisor|bound,divisor|..."; no value for any other shape.
std::optional<std::vector<RewardSlice>> ParseReward(const std::string& text) {
    std::vector<RewardSlice> slices;
    // No text is a valid reward that pays nothing, unlike a malformed one, which gives no value.
    if (text.empty()) return slices;
    for (const std::string& slice : Split(text, '|')) {
        const std::vector<std::string> parts = Split(slice, ',');
        const auto bound = TryParseInt(parts.front());
        const auto divisor = TryParseInt(parts.back());
        // A slice without a comma reads the same number as both bound and divisor, and the size
        // test then turns it away.
        if (parts.size() != 2 || !bound || !divisor) return std::nullopt;
        slices.push_back({*bound, *divisor});
    }
    return slices;
}

std::optional<ConfigRow> FindRow(ModeType gameType) {
    for (const ConfigRow& row : Config().Rows(QZVLittleGameModel::LITTLE_GAME_CFG_NAME)) {
        if (row.Enum<ModeType>("GameType") == gameType) return row;
    }
    // A missing mode is logged, and the SearchConfig callers carry on with their default.
    QZVTools::LogError("little game search error ");
    return std::nullopt;
}

DailyCounter EntriesToday(ModeType gameType) {
    // The enum's number is part of the saved key, so renumbering ModeType would cut players off
    // from their stored counts.
    const std::string mode = std::to_string(static_cast<int>(gameType));
    return {"LittleGameEnterCntToday" + mode, "LittleGameEnterDate" + mode};
}

std::string ChallengeKey(int levelId) {
    return "LGameChallenge" + std::to_string(levelId);
}

/// The shown level number below which this install's test group is never challenged.
int ChallengeStartLevel() {
    const int group = QZVABTestModel::Inst().GetLittleGameChallengeStartLevelTestId();
    // All three starts end in 6, the digit that GetNextChallengeLevel looks for.
    return group == 0 ? 6 : group == 1 ? 16 : 26;
}

}  // namespace

Task QZVLittleGameModel::OnInit() {
    for (const ConfigRow& row : Config().Rows(LITTLE_GAME_CFG_NAME)) {
        const auto mode = row.Enum<ModeType>("GameType");
        // The test is a plain range, so every enumerator between these two is accepted as a side
        // mode.
        row.Require(mode >= ModeType::eFindMode && mode <= ModeType::eEscapeMode, "GameType is no side mode");
        // The weight map is filled at the end of each pass, so it doubles as the record of modes
        // already met.
        row.Require(!mGameChallengeWeight.contains(mode), "an earlier row has the same GameType");
        row.Require(ParseReward(row.Str("Reward")).has_value(), "Reward is not a list of bound,divisor pairs");
        mGameFirstChallengeLevel.emplace_back(mode, row.Int("FirstChallengeLevel", 10));
        mGameChallengeWeight[mode] = row.Int("ChallengeWeight", 10);
    }
    co_return;
}

int QZVLittleGameModel::SearchConfig(ModeType gameType, const std::string& keyWord, int defValue) const {
    const auto row = FindRow(gameType);
    return row ? row->Int(keyWord, defValue) : defValue;
}

std::string QZVLittleGameModel::SearchConfig(ModeType gameType, const std::string& keyWord,
                                             const std::string& defValue) const {
    const auto row = FindRow(gameType);
    return row ? row->Str(keyWord, defValue) : defValue;
}

int QZVLittleGameModel::GetChallengeReward(ModeType gameType) const {
    return SearchConfig(gameType, "ChallengeReward", 10);
}

int QZVLittleGameModel::GetUnlockLevel(ModeType gameType) const {
    return SearchConfig(gameType, "UnlockLevel", 20);
}

int QZVLittleGameModel::GetLimitCount(ModeType gameType) const {
    return SearchConfig(gameType, "LimitCount", 5);
}

int QZVLittleGameModel::GetRewardByScore(ModeType gameType, int score) const {
    // OnInit has refused rewards that don't parse, and a mode without a row yields the empty text,
    // so it earns 0.
    const std::vector<RewardSlice> slices = ParseReward(SearchConfig(gameType, "Reward", "")).value();
    int diamonds = 0;
    int remaining = score;
    int previousBound = 0;
    for (const auto& [bound, divisor] : slices) {
        // Bounds are running totals, so each slice covers the points between the previous bound
        // and its own, and they should rise. With "100,10|300,20|0,50" a score of 400 splits into
        // 100, 200 and 100 points and pays 10 + 10 + 2 = 22.
        const int points = bound == 0 ? remaining : std::min(bound - previousBound, remaining);
        // The division drops the remainder within each slice, so 95 points at a divisor of 10 pay
        // 9. A divisor of 0 uses up its points without paying.
        if (divisor != 0) diamonds += points / divisor;
        remaining -= points;
        // An open slice brings the remainder to 0, so any slice after it is not read.
        if (remaining <= 0) break;
        previousBound = bound;
    }
    return diamonds;
}

int QZVLittleGameModel::ReadEnterCountToday(ModeType gameType) {
    return EntriesToday(gameType).Read();
}

void QZVLittleGameModel::SaveEnterCountToday(ModeType gameType, int count) {
    EntriesToday(gameType).Save(count);
}

void QZVLittleGameModel::IncEnterCountToday(ModeType gameType) {
    EntriesToday(gameType).Increment();
}

bool QZVLittleGameModel::CanRestart(ModeType gameType) {
    // With a limit of 5, the fifth entry of the day is the last: a count of 5 already refuses.
    return ReadEnterCountToday(gameType) < GetLimitCount(gameType);
}

ModeType QZVLittleGameModel::TryGetChallengeGame(int levelId) const {
    // A level whose challenge flag is set is not offered one again.
    if (ReadIsChallenge(levelId)) return ModeType::eNone;

    const ModeType picked = RandomChallengeGame(levelId);
    const int shown = QZVLevelModel::Inst().GetLevel(levelId).ShowLevelId;
    for (const auto& [mode, firstLevel] : mGameFirstChallengeLevel) {
        // The mode is drawn first and then has to fit the level, so a draw can end in no challenge
        // even when another mode would have fitted. A mode that starts at 16 fits shown levels 16,
        // 26, 36 and so on. The draw leaves out modes that start later, so the difference is not
        // negative.
        if (mode == picked && (shown - firstLevel) % kLevelsBetweenChallenges == 0) return mode;
    }
    return ModeType::eNone;
}

ModeType QZVLittleGameModel::RandomChallengeGame(int levelId) const {
    const int shown = QZVLevelModel::Inst().GetLevel(levelId).ShowLevelId;
    if (shown < ChallengeStartLevel()) return ModeType::eNone;

    std::vector<ModeType> candidates;
    std::vector<int> weights;
    for (const auto& [mode, firstLevel] : mGameFirstChallengeLevel) {
        // Modes that start later are left out of the draw entirely, so their weight doesn't lower
        // the chance of the others.
        if (firstLevel > shown) continue;
        candidates.push_back(mode);
        weights.push_back(mGameChallengeWeight.at(mode));
    }
    if (candidates.empty()) return ModeType::eNone;
    // Both lists were filled in step, so the index drawn from the weights also names the
    // candidate.
    return candidates[static_cast<std::size_t>(QZVHelper::GetRandomByWeight(weights))];
}

bool QZVLittleGameModel::ReadIsChallenge(int levelId) const {
    return Store().getBoolDataByKey(ChallengeKey(levelId));
}

void QZVLittleGameModel::SaveIsChallenge(int levelId, bool isChallenge) {
    Store().setBoolDataByKey(ChallengeKey(levelId), isChallenge);
}

int QZVLittleGameModel::GetNextChallengeLevel(int levelId) const {
    // From level 20 this looks at ids 21 to 59. The search runs over ids, but the digit is tested
    // on the shown number, and that is also what is returned.
    for (int id = levelId + 1; id <= levelId + kChallengeLookAhead; ++id) {
        const AnswerData* level = QZVLevelModel::Inst().GetAnswerData(id);
        // The first id without data is taken as the end of the levels, which gives -1.
        if (!level) break;
        // A butterfly level's number is not on the count that the player follows.
        if (!level->IsButterfly() && level->ShowLevelId % kLevelsBetweenChallenges == kLastDigitOfChallenges) {
            return level->ShowLevelId;
        }
    }
    return -1;
}

}  // namespace lune
