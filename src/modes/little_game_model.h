#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "modes/mode_type.h"

namespace lune {

/// The rules that all side modes share: unlocking, the daily limit, rewards and the challenges offered at word levels.
class QZVLittleGameModel : public QZVIModule, public Singleton<QZVLittleGameModel> {
public:
    static constexpr const char* LITTLE_GAME_CFG_NAME = "LittleGameCfg";

    /// Refuses a malformed list, naming the row.
    Task OnInit() override;

    /// A cell of the mode's row. A mode without a row logs an error and gives the default.
    int SearchConfig(ModeType gameType, const std::string& keyWord, int defValue) const;
    std::string SearchConfig(ModeType gameType, const std::string& keyWord, const std::string& defValue) const;
    int GetChallengeReward(ModeType gameType) const;
    /// The shown level number that opens the mode in the mode list.
    int GetUnlockLevel(ModeType gameType) const;
    int GetLimitCount(ModeType gameType) const;
    int GetRewardByScore(ModeType gameType, int score) const;

    int ReadEnterCountToday(ModeType gameType);
    void SaveEnterCountToday(ModeType gameType, int count);
    void IncEnterCountToday(ModeType gameType);
    bool CanRestart(ModeType gameType);

    /// The challenge to offer as the level opens, or `eNone`.
    ModeType TryGetChallengeGame(int levelId) const;
    /// A weighted pick among the modes whose first challenge level is reached, or `eNone`.
    ModeType RandomChallengeGame(int levelId) const;
    /// Whether the level has shown its one invitation.
    bool ReadIsChallenge(int levelId) const;
    void SaveIsChallenge(int levelId, bool isChallenge);
    /// The shown number of the next level after `levelId` that ends in 6, or -1.
    int GetNextChallengeLevel(int levelId) const;

    /// True while a side-mode board is open.
    static inline bool mIsPlayingLittleGame = false;

private:
    std::vector<std::pair<ModeType, int>> mGameFirstChallengeLevel;  ///< In row order.
    std::map<ModeType, int> mGameChallengeWeight;
};

}  // namespace lune
