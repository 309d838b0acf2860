#pragma once

#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The road-clean mode's data: the hole mode's words, the length of a round and the best score.
class QZVRoadCleanModel : public QZVIModule, public Singleton<QZVRoadCleanModel> {
public:
    /// Refuses word lists that could not fill a step, naming the list and the row.
    Task OnInit() override;

    /// Draws the number of steps in a round.
    int GetStepCount() const;
    /// Draws the number of words in a step.
    int GetWordCount() const;
    int GetFirstRoundByLevel(int levelId) const;
    int GetBoxWordIdByRound(int roundId) const;
    std::vector<std::string> GetRightWords(int wordId) const;
    std::vector<std::string> GetWrongWords(int wordId) const;

    int ReadBestScore() const;
    void SaveBestScore(int score);
};

}  // namespace lune
