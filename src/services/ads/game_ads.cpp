/*
 * Loads the interstitial chances by level, then answers each request with one random draw against
 * the rate for the finished level and the game day. Until the start-up task has filled the table,
 * requests are refused.
 */
#include "services/ads/game_ads.h"

#include <algorithm>

#include "core/config/game_config_helper.h"
#include "core/tools.h"
#include "engine/base/random.h"
#include "levels/catalogue/level_model.h"
#include "services/stats/stats_data.h"

namespace lune {

Task GameAds::OnInit() {
    constexpr float kDefaultRate = 0.5f;

    for (const ConfigRow& row : Config().Rows("AdsAppearCfg")) {
        AdsAppearData& data = mAppearDataList.emplace_back();
        data.Level = row.Int("LevelNum", 1);
        for (const char* column : {"Rate0", "Rate1", "Rate2", "Rate3"}) {
            data.RateList.push_back(row.Float(column, kDefaultRate));
        }
    }
    co_await NextFrame();
}

bool GameAds::canAppear() const {
    const int finishedLevel = QZVLevelModel::Inst().ReadFinishLevel();
    // Searching from the back takes the last row already reached, so rows must ascend by level:
    // with rows 1, 10 and 20, finished level 15 picks 10.
    const auto row = std::find_if(mAppearDataList.rbegin(), mAppearDataList.rend(),
                                  [&](const AdsAppearData& data) { return data.Level <= finishedLevel; });
    if (row == mAppearDataList.rend()) {
        QZVTools::Log(" try show ads fail: not rate list");
        return false;
    }

    // Day 1 reads index 0 and day 4 index 3; day 9 is clamped to 3, and day 0 to 0.
    const int lastDay = static_cast<int>(row->RateList.size()) - 1;
    const float rate =
        row->RateList[static_cast<std::size_t>(std::clamp(StatsData::shared().GameDays() - 1, 0, lastDay))];
    const float draw = Random::Range(0.0f, 1.0f);
    if (draw > rate) {
        QZVTools::Log("try show ads fail: false, {0} > {1}", draw, rate);
        return false;
    }
    return true;
}

}  // namespace lune
