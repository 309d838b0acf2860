#pragma once

#include <string>
#include <vector>

namespace lune {

/// Benches a batch of ad networks for the rest of the day when the game died with one of their ads on screen.
/// Its notes live in the preferences, which are written at once and so outlast a crash.
class AdsShowRatioCfg {
public:
    static constexpr int REDUCE_RATIO = 100;
    static constexpr int INVALID_ADS_TYPE = -1;

    AdsShowRatioCfg() = default;
    AdsShowRatioCfg(const AdsShowRatioCfg&) = delete;
    AdsShowRatioCfg& operator=(const AdsShowRatioCfg&) = delete;
    virtual ~AdsShowRatioCfg();

    /// Notes whose ad is on screen. A network that gets through a minute is cleared of suspicion.
    void setPlayAdsType(int adsType);
    void CleartPlayAdsType() { setPlayAdsType(INVALID_ADS_TYPE); }
    /// Loads today's ratios, then looks whether the last run ended under an ad.
    void initRatioList();
    void handleNewDate();
    void voidFunc() {}

protected:
    static constexpr int kFullRatio = 100;

    std::vector<int> m_showRatioList;              ///< Percent, by batch.
    std::vector<std::vector<int>> m_adsBatchList;  ///< The network ids of each batch.
    std::string m_cfgName;
    int m_adsTypeNum = 0;  ///< The number of batches.
    bool m_isNormalAds = false;

private:
    void takeOnOffSchedule(bool isOn);
    void checkAdsCrash();
    void saveRatioData() const;
    bool isSaveDateToday() const;
    void logRatioInfo() const;
    /// Reading benches the batches that crashed today; writing adds batch `idx` to them.
    void handleTodayCrashAdsInfo(bool isReadOper, int idx);
    std::string LastAdsKey() const;
    std::string TodayAdsKey() const;

    int m_timerIdx = 0;
};

}  // namespace lune
