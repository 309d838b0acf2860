#pragma once

#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// Chooses the words of the hole and road-clean modes, and keeps the hole mode's saved values.
/// A round lies in a group, a group draws from boxes, and a box holds word sets. All these ids count from 1.
class QZVWordHoleModel : public QZVIModule, public Singleton<QZVWordHoleModel> {
public:
    /// Refuses lists from which some round could not be played, naming the list and the row.
    Task OnInit() override;

    /// A weighted draw of the size of a round.
    int GetWordCount() const;
    /// Where a player starts whose highest finished level has this id.
    int GetFirstRoundByLevel(int levelId) const;
    int GetGroupIdByRound(int roundId) const;

    // These four draw anew at every call.
    int GetBoxIdByGroupId(int groupId) const;
    int GetBoxWordId(int boxId) const;
    int GetBoxWordIdByRound(int roundId) const;
    void GetWordIdRange(int roundId, int& minId, int& maxId) const;

    std::vector<std::string> GetRightWords(int wordId) const;
    std::vector<std::string> GetWrongWords(int wordId) const;

    int ReadBestScore() const;
    void SaveBestScore(int score);
    bool ReadIsGuideFinish() const;
    void SaveIsGuideFinish(bool isFinish);

    float GetLimitTime() const { return 20; }
    /// The shown number of the next level that can offer a challenge, or -1.
    int GetNextChallengeLevel(int levelId) const;
};

}  // namespace lune
