/*
 * Builds the order in which ad networks are tried. Set-up takes the online weights if they parse
 * and the defaults otherwise, then lets the base class load the day's ratios. Each refresh removes
 * benched batches, draws the others by weight and lists their networks batch by batch.
 */
#include "services/ads/mediation/ads_weight_helper.h"

#include <algorithm>
#include <array>

#include "core/helper.h"
#include "core/tools.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "services/ads/mediation/ads_def.h"

namespace lune {
namespace {

bool HasWeight(int weight) {
    return weight != 0;
}

}  // namespace

void AdsWeightHelper::init() {
    // The overrides run first, because everything after them reads the names, weights and batches
    // that they fill in.
    configInit();
    adsBatchInit();
    if (!m_tempOnlineCfg.empty() && m_cfgParser.spiltByFlag(m_tempOnlineCfg, ',').size() != m_adsBatch.size()) {
        QZVTools::LogError("The online weights {0} do not match the {1} batches", m_onlineCfgName, m_adsBatch.size());
    }
    m_showRatioEnable = true;
    if (m_cfgParser.checkAndParse(m_tempOnlineCfg, m_weightList)) {
        Preferences::SetString(m_localCfgName, m_tempOnlineCfg);
    } else {
        m_weightList = m_defWeight;
    }
    // The base class sizes and searches its ratios by these two members, so they must be set
    // before the ratios are loaded.
    m_adsTypeNum = static_cast<int>(m_adsBatch.size());
    m_adsBatchList = m_adsBatch;
    initRatioList();
}

void AdsWeightHelper::refreshAdsOrder() {
    // The list is only appended to below, so the previous order has to go first.
    m_adsList.clear();
    bool isAllZeroWeight = false;
    genAdsList(m_adsList, m_weightList, m_adsBatch, isAllZeroWeight);
    // Weights of all zeros switch the ads off on purpose; any other empty result is an accident.
    if (m_adsList.empty() && !isAllZeroWeight) {
        m_adsList.assign(QZVAdsDef::AHDefAdsOrder.begin(), QZVAdsDef::AHDefAdsOrder.end());
    }
}

bool AdsWeightHelper::genAdsList(std::vector<int>& adsList, const std::vector<int>& weightList, const Batches& adsBatch,
                                 bool& isAllZeroWeight) const {
    // Judged on the weights as given, before benching, so a list emptied by ratios does not pass
    // for a deliberate switch-off. An empty weight list does count as all zeros.
    isAllZeroWeight = std::ranges::none_of(weightList, HasWeight);
    if (weightList.size() < adsBatch.size()) return false;
    std::vector<int> weights = weightList;
    weights.resize(adsBatch.size());
    // Integer division turns the ratio into a switch: 100 keeps a weight, while 1 or 0 removes it.
    if (m_showRatioEnable && weightList.size() == m_showRatioList.size()) {
        for (std::size_t batch = 0; batch < weights.size(); ++batch)
            weights[batch] *= m_showRatioList[batch] / kFullRatio;
    }

    std::vector<int> order;
    getWeightOrder(weights, order);
    // Batches stay whole: with batches {0,3} and {4}, the order 1, 0 appends 4, 0, 3.
    for (const int batch : order)
        std::ranges::copy(adsBatch[static_cast<std::size_t>(batch)], std::back_inserter(adsList));
    return true;
}

void AdsWeightHelper::getWeightOrder(std::vector<int> weightList, std::vector<int>& weightOrder) {
    // Each draw zeroes its weight in the local copy, so no batch comes twice. {40, 30, 0, 10}
    // takes three draws; if index 0 comes first, the next uses {0, 30, 0, 10}.
    for (auto draws = std::ranges::count_if(weightList, HasWeight); draws > 0; --draws) {
        const int index = QZVHelper::GetRandomByWeight(weightList);
        weightOrder.push_back(index);
        weightList[static_cast<std::size_t>(index)] = 0;
    }
}

std::string AdsWeightHelper::getStringAdsList() const {
    return Join(m_adsList, "|");
}

std::string AdsWeightHelper::getValidAdsOrder() const {
    return Preferences::GetString(m_localCfgName, "-- init --");
}

void AdsWeightHelper::test_helper() {
    test_getWeightOrder({40, 30, 0, 10});
}

void AdsWeightHelper::test_getWeightOrder(const std::vector<int>& weights) {
    constexpr int kRounds = 10'000;
    // There are four places for each weight, so more than four non-zero weights would make the
    // checked access throw.
    std::vector<std::array<int, 4>> landings(weights.size());
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> order;
        getWeightOrder(weights, order);
        for (std::size_t place = 0; place < order.size(); ++place)
            ++landings[static_cast<std::size_t>(order[place])].at(place);
    }
    for (std::size_t index = 0; index < weights.size(); ++index) {
        const auto& [first, second, third, fourth] = landings[index];
        QZVTools::Log("weight: {0},  count: {1}, {2}, {3}, {4}", weights[index], first, second, third, fourth);
    }
}

}  // namespace lune
