#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game/module.h"
#include "economy/quests/quest_type.h"
#include "engine/base/singleton.h"

namespace lune {

/// One stage of a quest's ladder.
struct QZVQuestCfgData {
    QZVQuestType type = QZVQuestType::CookPoint;
    int stage = 1;
    int target = 0;  ///< The total that completes the stage.
    int rewardDiamond = 0;
};

/// The quests' ladders, the stages claimed so far, and the cups that those earn.
class QZVQuestModel : public QZVIModule, public Singleton<QZVQuestModel> {
public:
    Task OnInit() override;
    void readCfg();

    int getCurrentProgress(QZVQuestType type) const;
    int readFinishQuestStage(QZVQuestType type) const;
    void saveFinishQuestStage(QZVQuestType type, int stage);
    /// The oldest reached stage that is unclaimed, or else the first one not yet reached.
    int getCurrentStage(QZVQuestType type) const;
    /// Whether the ladder's last stage is claimed. The current stage then has no row.
    bool isQuestExhausted(QZVQuestType type) const;
    /// Logs an error and gives null for a stage outside the ladder.
    const QZVQuestCfgData* getQuestData(QZVQuestType type, int stage) const;
    /// A format text whose {0} is the stage's target.
    std::string getQuestDescription(QZVQuestType type) const;

    /// Whether a reached stage of this quest is unclaimed.
    bool isExistReward(QZVQuestType type) const;
    /// Whether any quest but the dress collection has a reward waiting.
    bool isExistReward() const;
    /// Claims a stage, unchecked. Whoever listens to ReceivedQuestReward must announce the new balance.
    void getQuestReward(QZVQuestType type, int stage);

    int getCurrentCupPoint() const;
    int getCupNum() const { return static_cast<int>(mQuestCupPointList.size()); }
    int getCupTargetPoint(int idx) const;

    // The progress that the quest board showed last, from which its bars start to run. `idx` is the type less one.
    void readLastOpenQuestProgress();
    int getLastOpenProgress(int idx) const;
    /// Stores every quest's current progress; a `progress` above 0 stands in for that of `questType`.
    void saveLastOpenProgress(int progress, QZVQuestType questType);

private:
    int FirstUnreachedStage(QZVQuestType type) const;
    const std::vector<QZVQuestCfgData>& Ladder(QZVQuestType type) const;

    std::map<QZVQuestType, std::vector<QZVQuestCfgData>> mQuestDataDic;
    std::map<QZVQuestType, std::string> mQuestDescriptionDic;
    std::vector<int> mQuestCupPointList;
    std::vector<int> mLastOpenQustProgress;
};

}  // namespace lune
