/*
 * Keeps a note of the ad on screen in the preferences and reads it back at the next start. A note
 * that is still there means that the run ended within the ad's first minute, so the batch holding
 * that network gets ratio 0 for the day. The ratios, the date and the crashed batches are stored
 * too, so that later runs on the same day bench the same batches.
 */
#include "services/ads/mediation/ads_show_ratio_cfg.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/helper.h"
#include "core/timer.h"
#include "core/tools.h"
#include "engine/storage/preferences.h"
#include "services/ads/mediation/ads_cfg_parser.h"

namespace lune {

AdsShowRatioCfg::~AdsShowRatioCfg() {
    // The timer's callback holds this object, so a pending one must not outlive it.
    takeOnOffSchedule(false);
}

std::string AdsShowRatioCfg::LastAdsKey() const {
    return fmt::format("{0}_lastAds", m_cfgName);
}

std::string AdsShowRatioCfg::TodayAdsKey() const {
    return fmt::format("{0}_todayAds", m_cfgName);
}

void AdsShowRatioCfg::setPlayAdsType(int adsType) {
    // The name prefixes the preference keys, so a scheme without one keeps no notes.
    if (m_cfgName.empty()) return;
    Preferences::SetInt(LastAdsKey(), adsType);
    takeOnOffSchedule(adsType != INVALID_ADS_TYPE);
}

void AdsShowRatioCfg::takeOnOffSchedule(bool isOn) {
    constexpr float kProbationSeconds = 60;
    // Deleting the old timer first gives a newly noted ad its own full minute. Index 0 stands for
    // no timer.
    if (m_timerIdx != 0) QZVTimer::Inst().Delete(std::exchange(m_timerIdx, 0));
    if (!isOn) return;
    m_timerIdx = QZVTimer::Inst().After(kProbationSeconds, [this] { CleartPlayAdsType(); });
}

void AdsShowRatioCfg::initRatioList() {
    logRatioInfo();
    // Stored ratios count only if a crash was noted today, the text parses and there is one number
    // for each batch. Otherwise every batch starts again at 100 and the crash list is emptied.
    if (isSaveDateToday() && AdsCfgParser::checkAndParse(Preferences::GetString(m_cfgName), m_showRatioList) &&
        std::ssize(m_showRatioList) == m_adsTypeNum) {
        handleTodayCrashAdsInfo(true, 0);
    } else {
        m_showRatioList.assign(static_cast<std::size_t>(m_adsTypeNum), kFullRatio);
        Preferences::SetString(TodayAdsKey(), "");
        saveRatioData();
    }
    checkAdsCrash();
}

void AdsShowRatioCfg::handleNewDate() {
    m_showRatioList.clear();
    initRatioList();
}

void AdsShowRatioCfg::checkAdsCrash() {
    const int suspect = Preferences::GetInt(LastAdsKey(), INVALID_ADS_TYPE);
    if (m_cfgName.empty() || suspect == INVALID_ADS_TYPE) return;
    const auto batch = std::ranges::find_if(
        m_adsBatchList, [suspect](const auto& ids) { return std::ranges::count(ids, suspect) > 0; });
    if (batch == m_adsBatchList.end()) return;

    const auto index = batch - m_adsBatchList.begin();
    // The base list and the batches must match in length, since a batch's position is its index
    // here.
    int& ratio = m_showRatioList.at(static_cast<std::size_t>(index));
    if (ratio <= 0) return;
    Preferences::SetInt(LastAdsKey(), INVALID_ADS_TYPE);
    // A ratio of 100 is stored as 1, while the copy in memory drops to 0 below. A later run today
    // loads the 1 and sets it to 0 from the crash list.
    ratio /= REDUCE_RATIO;
    saveRatioData();
    handleTodayCrashAdsInfo(false, static_cast<int>(index));
    ratio = 0;
}

void AdsShowRatioCfg::handleTodayCrashAdsInfo(bool isReadOper, int idx) {
    // Today's date, then the batches that crashed.
    const std::string crashes =
        isSaveDateToday() ? Preferences::GetString(TodayAdsKey()) : std::to_string(QZVHelper::getCurDateValue());
    if (!isReadOper) {
        Preferences::SetString(TodayAdsKey(), fmt::format("{0},{1}", crashes, idx));
        return;
    }
    const std::vector<std::string> parts = AdsCfgParser::spiltByFlag(crashes, ',');
    for (const std::string& part : parts | std::views::drop(1)) {
        // A bad part parses as -1, which becomes a huge unsigned number and fails the range check.
        const auto batch = static_cast<std::size_t>(AdsCfgParser::parseNumber(part));
        if (batch < m_showRatioList.size()) m_showRatioList[batch] = 0;
    }
}

void AdsShowRatioCfg::saveRatioData() const {
    Preferences::SetString(m_cfgName, QZVHelper::getNumListStr(m_showRatioList));
}

bool AdsShowRatioCfg::isSaveDateToday() const {
    return Preferences::GetString(TodayAdsKey()).starts_with(std::to_string(QZVHelper::getCurDateValue()));
}

void AdsShowRatioCfg::logRatioInfo() const {
    QZVTools::Log("===={0}: '{1}', {2}: '{3}', {4}: '{5}'", LastAdsKey(),
                  Preferences::GetInt(LastAdsKey(), INVALID_ADS_TYPE), m_cfgName,
                  Preferences::GetString(m_cfgName, "[use for default]"), TodayAdsKey(),
                  Preferences::GetString(TodayAdsKey(), "[none]"));
}

}  // namespace lune
