/*
 * Serves the mode's data, taking words and rounds from the hole mode's model so that both modes
 * share one set of lists. Its own are the number of steps and the best score. OnInit checks that
 * the lists are long enough for the largest step.
 */
#include "modes/roadclean/road_clean_model.h"

#include <algorithm>

#include "core/storage/def_sync_data.h"
#include "engine/base/random.h"
#include "modes/hole/word_hole_model.h"
#include "modes/hole/word_lists.h"

namespace lune {
namespace {

// Reading and saving share this key; after a change, scores saved under the old one would not be
// found.
constexpr const char* kRoadBestScoreKey = "RoadCleanBestScore";
constexpr int kFewestSteps = 4;
constexpr int kMostSteps = 8;

// The word counts for which there are step templates.
constexpr int kSmallestStep = 2;
constexpr int kLargestStep = 4;

}  // namespace

Task QZVRoadCleanModel::OnInit() {
    int mostWords = kWordCountCfg.RowOfId(1).Int("Count", kDefaultWordCount);
    for (const ConfigRow& row : kWordCountCfg.Rows()) {
        const int count = row.Int("Count", kDefaultWordCount);
        row.Require(count >= kSmallestStep && count <= kLargestStep, "the road has no step of Count words");
        mostWords = std::max(mostWords, count);
    }
    for (const ConfigRow& row : kHoleWordCfg.Rows()) {
        const auto decoys = std::ssize(GetWrongWords(row.Index() + 1));
        // The first word of a step is the right one, so a step of 4 words needs 3 wrong ones. Each
        // list is held to the largest count, because the count is drawn without regard to the
        // word.
        row.Require(decoys >= mostWords - 1, "W has too few words to fill a step");
    }
    co_return;
}

int QZVRoadCleanModel::GetStepCount() const {
    // Each call draws anew, so a caller has to keep the number for as long as the round needs it.
    return Random::Range(kFewestSteps, kMostSteps + 1);
}

int QZVRoadCleanModel::GetWordCount() const {
    return QZVWordHoleModel::Inst().GetWordCount();
}

int QZVRoadCleanModel::GetFirstRoundByLevel(int levelId) const {
    return QZVWordHoleModel::Inst().GetFirstRoundByLevel(levelId);
}

int QZVRoadCleanModel::GetBoxWordIdByRound(int roundId) const {
    return QZVWordHoleModel::Inst().GetBoxWordIdByRound(roundId);
}

std::vector<std::string> QZVRoadCleanModel::GetRightWords(int wordId) const {
    return QZVWordHoleModel::Inst().GetRightWords(wordId);
}

std::vector<std::string> QZVRoadCleanModel::GetWrongWords(int wordId) const {
    return QZVWordHoleModel::Inst().GetWrongWords(wordId);
}

int QZVRoadCleanModel::ReadBestScore() const {
    return Store().getIntDataByKey(kRoadBestScoreKey);
}

void QZVRoadCleanModel::SaveBestScore(int score) {
    // Overwrites without comparing; whether the score is a better one is for the caller to decide.
    Store().setIntDataByKey(kRoadBestScoreKey, score);
}

}  // namespace lune
