#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

enum class GuideTriggerType {
    eEnterLevel = 1,         ///< Entering the level that TriggerArgs names.
    eExtraWord,              ///< Finding an extra word.
    eSpecialLevelAniFinish,  ///< The end of an unfinished butterfly level's entry.
    eEnterLevelOnlyOnece,    ///< Entering the level that TriggerArgs names while it is unfinished.
    eLimitTime,              ///< Entering an unfinished time-limited level.
    eLimitStep,              ///< Entering an unfinished step-limited level.
};

enum class HollowType { eNone, eCycle, eRectangle };

/// The guides that code knows by name. Ids come from the configuration, so these compare with plain integers.
struct GuideId {
    enum : int {
        eFirstLevel = 1,
        eTip = 2,
        eExtraWord = 3,
        eSpecialLevel = 4,
        eLimitTimeLevel = 5,
        eLimitStepLevel = 6,
        eDress = 7,
        eHardFirstLevel = 101,
        eHardTip = 102,
        eHardDress = 103,
    };

    /// The guides in which the player traces the first words.
    static constexpr bool IsFirstLevel(int id) { return id == eFirstLevel || id == eHardFirstLevel; }
    /// The guides that wait for a tap on the dress button.
    static constexpr bool IsDress(int id) { return id == eDress || id == eHardDress; }
};

/// One step of a guide.
struct StepData {
    int GuideId = 0;
    int StepId = 0;
    int PreId = 0;
    std::string GuideText;  ///< Empty for no text panel.
    std::string TragetUI;   ///< The board that the step points at, if any.
    std::string Hollows;    ///< Paths in that board joined by "|", or "Dynamic" when the board places the hole.
    HollowType HolType = HollowType::eNone;
    float ContentDelay = 0;
    std::string ContentPos;  ///< "x,y,z"
    std::string BtnText;     ///< Empty for no button.
    std::string BtnPos;      ///< "x,y,z"
};

/// One guide: what starts it, and its steps.
struct GuideData {
    int Id = 0;
    int PreId = 0;  ///< The guide that must be finished first, or 0.
    GuideTriggerType TriggerType{};
    std::string TriggerArgs;
    std::vector<StepData> StepList;
};

/// The tutorial's guides, and which of them the player has yet to see. An unknown id is an error.
class QZVGuideModel : public QZVIModule, public Singleton<QZVGuideModel> {
public:
    Task OnInit() override;
    void OnUnInit() override;
    void LoadConfig();

    const GuideData& GetGuideData(int id) const;
    const std::vector<int>& GetUnfinishedGuide() const { return mUnfinishedGuide; }
    bool IsUnfinished(int guideId) const;

    /// A guide of the type eEnterLevel has no flag: it is finished when its level is.
    bool ReadGuideFinish(int guideId) const;
    void SaveGuideFinish(int guideId, bool isFinish);
    void SetGuildFinish(int guildId, bool isFinish);

private:
    static constexpr const char* GUIDE_CONFIG_NAME = "GuideCfg";
    static constexpr const char* GUIDE_HARD_CONFIG_NAME = "GuideHardCfg";
    static constexpr const char* GUIDE_FINISH_KEY = "GUIDE_FINISH_{0}";

    std::map<int, GuideData> mGuideDataDic;
    std::vector<int> mUnfinishedGuide;
};

}  // namespace lune
